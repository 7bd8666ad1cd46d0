#pragma once
// The catalogue of product templates held by the item spawner, and its two delivery-box templates.
#include <vector>

#include "engine/core/Resources.h"
#include "game/core/ClotheDataType.h"
#include "game/stock/ClotheData.h"

namespace game {

// A product template with the product's data read off it once, so the data (type, wear slot,
// prices, pictures) is known without making an item.
struct ProductTemplate {
  const engine::Template* tmpl = nullptr;
  ProductData data;
};

struct ItemData {
  const engine::Template* PickableItemBox = nullptr;  // delivery box for garments
  const engine::Template* ShoeBox = nullptr;          // delivery box for shoes
  std::vector<ProductTemplate> products;

  // Appends the template with its product's data. A template without a ClotheData on its root
  // is refused with a log line.
  bool AddProduct(const engine::Template* tmpl);
  // The first product in list order of that type, or null.
  const ProductTemplate* Find(ClotheDataType type) const;
};

}  // namespace game
