/*
 * Saves one stand's racks as rows of index, product, count and scale, and fills the racks again
 * from such rows. Both directions need the stand and a key set beforehand.
 */
#include "game/saving/StorageSavingSystem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/saving/RecordStore.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/Storage.h"

namespace game {

void StorageSavingSystem::SaveItems(std::string& buffer) {
  if (!storageSaving || PREF_KEY.empty()) {
    engine::Log::Error("{}: a stand's contents saved without its stand or key", gameObject().name);
    return;
  }
  record_.items.clear();
  const auto& racks = storageSaving->HangerContainers;
  for (size_t i = 0; i < racks.size(); ++i) {
    const HangerContainer* rack = racks[i].get();
    const int count = rack ? rack->GetTotalItemCount() : 0;
    // Empty racks and null slots get no row, so the row carries the rack's own index: with just
    // the third rack filled, the single row has index 2.
    if (count > 0) record_.items.push_back({static_cast<int>(i), rack->clotheType, count, rack->GetScale()});
  }
  buffer.clear();
  WriteRecord(record_, buffer);
  engine::Prefs().SetString(PREF_KEY, buffer);
}

void StorageSavingSystem::LoadItems() {
  if (!storageSaving || PREF_KEY.empty()) return;
  std::optional<StorageData> record = LoadRecord(PREF_KEY, ReadStorageData);
  if (!record) return;
  std::vector<std::string> refused;
  const auto& racks = storageSaving->HangerContainers;
  for (const ShelfsItem& row : record->items) {
    const HangerContainer* rack =
        row.index < static_cast<int>(racks.size()) ? racks[static_cast<size_t>(row.index)].get() : nullptr;
    if (!rack) {
      refused.push_back(fmt::format("the stand has no rack {}", row.index));
      continue;
    }
    // A row of 6 for a rack with 5 points is refused whole, not trimmed to 5.
    if (row.numberOfProduct > static_cast<int>(rack->Points.size())) {
      refused.push_back(fmt::format("rack {} holds {}, not {}", row.index, rack->Points.size(), row.numberOfProduct));
      continue;
    }
    storageSaving->LoadData(row.index, row.prod_Type, row.numberOfProduct, row.scale);
  }
  // LoadRecord reported the faults of the text itself; these rows were well formed but do not fit
  // this stand. The text is kept because the next save replaces it.
  if (!refused.empty()) ReportUnreadable(PREF_KEY, engine::Prefs().GetString(PREF_KEY), refused);
}

}  // namespace game
