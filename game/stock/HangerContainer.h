#pragma once
// One rack of a stand (or one mannequin spot): an ordered row of points, each holding at most one
// item as its child. A rack holds one product type at a time; placing fills the lowest free point
// and taking takes the highest occupied one.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/ClotheDataType.h"
#include "game/stock/Item.h"

namespace game {

class ClotheData;
class InfoLabel;
class MannequinSpot;
class ShoeDisplay;
class Storage;

class HangerContainer : public Item {
 public:
  static constexpr float kPlaceDuration = 0.25f;
  static constexpr std::string_view kMoveState = "Move";  // the hanger's swing when an item arrives

  ClotheDataType clotheType = ClotheDataType::None;
  engine::Handle<InfoLabel> infoLabel;
  bool foldClothe = false;  // items keep their packed model; no hanger animation or dressing
  float hangYaw = 0;        // degrees a hung garment's model turns about its hook (a rail along z: 90)
  std::vector<engine::Handle<engine::GameObject>> Points;
  engine::Handle<Storage> storage;
  engine::Handle<MannequinSpot> mannequin;
  ClotheDataType oldProduct = ClotheDataType::None;  // the rack's own name while it shows a product's
  bool isDataSet = false;

  void Start() override { SetData(); }
  void OnEnable() override;
  void OnDisable() override;

  void SetData();
  bool IsRackFull() const;  // a rack without points is full and empty at once
  bool IsRackEmpty() const;
  int GetTotalItemCount() const;
  std::vector<ClotheData*> GetItemsAsList() const;
  engine::Vec3 GetScale() const;
  // The item of the highest occupied point, or null.
  ClotheData* TryGetClothe() const;

  // Live placement: the item glides onto the lowest free point.
  void AddToRack(ClotheData& product);
  // A saved row: `count` new items of `prod` at once, at `scale`.
  void LoadData(ClotheDataType prod, int count, engine::Vec3 scale);
  // Takes the item off the stand's list and undresses a mannequin spot; the taker moves it.
  void RemoveFromStorage(ClotheData& clothe);
  void SpawnToRack(ClotheData& product, bool isloaded, engine::Vec3 scale);

  // Outline on while the player aims at this rack with no single object in the hands.
  void OnItemCrosshair(Item* item);
  void SetPriceLabelActiveState();
  void UpdatePriceLabelPrice();
  void Interact() override {}  // racks are used through the context buttons
  void SetHighlighter(bool activeStatus) override { SwitchOutline(activeStatus); }
  void UpdatePhysics(bool enable);

 private:
  engine::GameObject* FirstFreePoint() const;
  ShoeDisplay* shoeDisplay() const;
  void SetProductOnLerpStart(ClotheData& product);
  void SetProductType(ClotheDataType type);
  void SetInfoLabel(ClotheData& product);
  void AnimateHanger(engine::GameObject* hanger, ClotheData& clothe);
  void ShowShoeSample(ClotheData& product);
  void TurnOnHanger(ClotheData& product) const;
};

}  // namespace game
