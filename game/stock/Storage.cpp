/*
 * Keeps the list of items on a stand and passes work on to its racks. Items are added and removed
 * one at a time through `products`, while restoring a saved row, counting and switching physics go
 * to the racks themselves. Empty rack handles are skipped or, for a saved row, reported.
 */
#include "game/stock/Storage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/settings/SFX.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/PlayerMessage.h"

namespace game {

namespace {
constexpr int kTutorialStepRackFirstItem = 4;
}

void Storage::AddToStorage(ClotheData& product) {
  products.emplace_back(&product);
  PlaySfx(&SFX::prodOnShelf_clip);
  // Step 4 becomes 5 right after the message, so the next item added no longer matches and the
  // hint is not repeated.
  if (DB::TutorialStep() == kTutorialStepRackFirstItem) {
    ShowPlayerMessage(Tr(kFirstPriceMessage));
    DB::SetTutorialStep(kTutorialStepRackFirstItem + 1);
  }
}

void Storage::RemFromStorage(ClotheData& product) {
  auto it = std::find(products.begin(), products.end(), &product);
  // A product that is not on the list changes nothing.
  if (it != products.end()) products.erase(it);
}

void Storage::LoadData(int ind, ClotheDataType prod_Type, int count, engine::Vec3 scale) {
  // With 3 racks the indexes 0 to 2 are accepted; -1, 3 or an empty rack handle logs a warning and
  // drops the row.
  if (ind < 0 || ind >= static_cast<int>(HangerContainers.size()) || !HangerContainers[ind]) {
    engine::Log::Warning("{}: no rack {} for a saved row of product {}", gameObject().name, ind,
                         static_cast<int>(prod_Type));
    return;
  }
  HangerContainers[ind]->LoadData(prod_Type, count, scale);
}

int Storage::GetItemsCountInShelf() const {
  int count = 0;
  for (const auto& rack : HangerContainers)
    if (rack) count += rack->GetTotalItemCount();
  return count;
}

void Storage::UpdatePhysics(bool enable) {
  for (const auto& rack : HangerContainers)
    if (rack) rack->UpdatePhysics(enable);
}

void Storage::LoadPosition(float x, float y, float z) { transform().SetPosition({x, y, z}); }

void Storage::LoadRotation(float x, float y, float z) { transform().SetEulerAngles({x, y, z}); }

}  // namespace game
