#pragma once
// The restockers' side of the shop: their waiting spots, the items waiting to be shelved (loose
// ones from delivered boxes and the floor, in order of arrival, and those in the store room's
// stock boxes), the batch being fetched, and the choice of a rack for what is carried.
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/ClotheDataType.h"
#include "game/workers/WorkSpotManager.h"

namespace game {

class ClotheData;
class HangerContainer;
class PickableItem;
class Storage;

class RestockManager : public WorkSpotManager {
 public:
  int stackLimit = 5;  // the most items fetched in one batch
  std::vector<engine::Handle<ClotheData>> clothesData;        // loose, in order of arrival
  std::vector<engine::Handle<ClotheData>> StoreClothesData;   // in stock boxes, in order of arrival
  std::vector<engine::Handle<ClotheData>> selectedClothesData;  // the batch, in fetching order

  void OnEnable() override;
  void OnDisable() override;

  void UpdateClotheList(ClotheData* clothe, bool toAdd);
  void UpdateStoreClotheList(ClotheData* clothe, bool toAdd);
  void ItemPicked(PickableItem* item);

  // Fills the batch from the loose items, up to stackLimit; true when the batch holds any.
  bool TryGetNewClothe();
  // The same from the stock boxes.
  bool TryGetNewStoreClothe();
  // Loose items first; stock-box items only when no loose one could be chosen.
  bool TryChooseBatch() { return TryGetNewClothe() || TryGetNewStoreClothe(); }
  // Whether anything waits to be fetched, without choosing it.
  bool HasClothesWaiting() const;
  // The first stand the restocker may use with a rack that takes `item`: a rack of the same
  // type with room, else an empty rack of a stand that fits it (shoes on shoe stands only).
  static bool TryGetStorageRack(const ClotheData& item, Storage*& storage, HangerContainer*& rack);
  // Drops from the batch every chosen item the player has picked up; true when there was any.
  bool UpdateClothIfClothInPlayerHand();

 private:
  bool Choose(std::vector<engine::Handle<ClotheData>>& source);
};

// Whether nobody holds the item: not on a rack, in a carried pile or box, or with a customer. What a
// customer or the player has taken is never fetched, and what the restocker has chosen is
// never taken off a box by the player.
bool LiesWaiting(const ClotheData& item);

}  // namespace game
