/*
 * Lays the products of all licences, flattened into one sequence, over a fixed row of tiles each
 * time the panel is enabled. The licences and the product templates both come through events, and
 * without either the tiles stay as they were.
 */
#include "game/purchasing/ProductPanelUI.h"

#include "engine/core/Log.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/purchasing/License.h"
#include "game/purchasing/ProductsUI.h"
#include "game/stock/ItemSpawner.h"

namespace game {

void ProductPanelUI::OnEnable() { Fill(); }

void ProductPanelUI::Fill() {
  const std::vector<License>* licences = EventsManager::DOFireGetAllLicenseData();
  if (!licences) return;
  const ItemSpawner* spawner = EventsManager::DOFireGetItemSpawner();
  if (!spawner) {
    engine::Log::Error("{}: no item spawner knows the products", gameObject().name);
    return;
  }
  size_t tile = 0;
  for (const License& licence : *licences)
    for (ClotheDataType type : licence.products) {
      const ProductTemplate* product = spawner->FindProductData(type);
      if (!product) {
        engine::Log::Warning("{}: product {} has no template and no tile", gameObject().name,
                             static_cast<int>(type));
        continue;
      }
      if (tile >= products.size()) {
        engine::Log::Error("{}: {} tiles are too few for the licences' products", gameObject().name,
                           products.size());
        return;
      }
      // An empty tile slot still uses up its place, whereas a product without a template does not:
      // with products A, B, C and no template for B, C lands on tile 1. The sequence must stay the
      // same between fills, because a tile keeps the product of its first UpdateData.
      if (products[tile]) products[tile]->UpdateData(product->data, licence.licenseID);
      ++tile;
    }
}

}  // namespace game
