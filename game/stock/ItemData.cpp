#include "game/stock/ItemData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

bool ItemData::AddProduct(const engine::Template* tmpl, engine::Transform& holder) {
  if (!tmpl) {
    engine::Log::Error("ItemData: a missing product template was left out");
    return false;
  }
  engine::GameObject* copy = engine::Instantiate(tmpl, &holder);
  auto* data = copy ? copy->GetComponent<ClotheData>() : nullptr;
  if (!data) {
    engine::Log::Error("ItemData: template {} has no ClotheData and was left out", tmpl->path);
    if (copy) engine::Destroy(copy);
    return false;
  }
  products.push_back({tmpl, data});
  return true;
}

const ProductTemplate* ItemData::Find(ClotheDataType type) const {
  for (const ProductTemplate& product : products)
    if (product.data && product.data->ClotheDataType == type) return &product;
  return nullptr;
}

}  // namespace game
