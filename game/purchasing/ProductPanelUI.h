#pragma once
// The product list of the store tab. Each time it is shown it fills its tiles, in order, with
// the products of every licence in licence order, so a licence bought since shows unlocked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class ProductsUI;

class ProductPanelUI : public engine::Component {
 public:
  std::vector<engine::Handle<ProductsUI>> products;  // at least one per product of all licences

  void OnEnable() override;
  void Fill();
};

}  // namespace game
