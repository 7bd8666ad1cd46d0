#pragma once
// The catalogue of product templates held by the item spawner, and its two delivery-box templates.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "game/core/ClotheDataType.h"
#include "game/stock/ClotheData.h"

namespace game {

// A product template with an inactive copy of it to read the product's data from (type, prices,
// pictures, wear slot) without making an item.
struct ProductTemplate {
  const engine::Template* tmpl = nullptr;
  engine::Handle<ClotheData> data;
};

struct ItemData {
  const engine::Template* PickableItemBox = nullptr;  // delivery box for garments
  const engine::Template* ShoeBox = nullptr;          // delivery box for shoes
  std::vector<ProductTemplate> products;

  // Copies `tmpl` once under `holder` (keep it inactive) and appends it. A template without a
  // ClotheData on its root is refused with a log line.
  bool AddProduct(const engine::Template* tmpl, engine::Transform& holder);
  // The first product in list order of that type, or null.
  const ProductTemplate* Find(ClotheDataType type) const;
};

}  // namespace game
