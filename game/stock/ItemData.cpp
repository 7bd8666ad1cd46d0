/*
 * Builds the product catalogue and searches it by type. Each accepted template is paired with data
 * copied out of a short-lived instance, so lookups need no live item.
 */
#include "game/stock/ItemData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

bool ItemData::AddProduct(const engine::Template* tmpl) {
  if (!tmpl) {
    engine::Log::Error("ItemData: a missing product template was left out");
    return false;
  }
  // Read off a copy that never wakes: it is made under an inactive object and goes at once.
  engine::GameObject* reader = engine::NewObject("ProductReader");
  // Must come before the copy is made, or the copy would start out under an active parent.
  reader->SetActive(false);
  engine::GameObject* copy = engine::Instantiate(tmpl, &reader->transform());
  const auto* data = copy ? copy->GetComponent<ClotheData>() : nullptr;
  const bool found = data != nullptr;
  // Copies just the ProductData part by value, while the instance still exists.
  if (found) products.push_back({tmpl, static_cast<const ProductData&>(*data)});
  engine::Destroy(reader);
  if (!found) engine::Log::Error("ItemData: template {} has no ClotheData and was left out", tmpl->path);
  return found;
}

const ProductTemplate* ItemData::Find(ClotheDataType type) const {
  for (const ProductTemplate& product : products)
    if (product.data.ClotheDataType == type) return &product;
  return nullptr;
}

}  // namespace game
