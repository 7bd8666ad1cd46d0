#pragma once
// A flat-packed stand, carried alone in the hands; opening its lid brings the stand out.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/ClotheDataType.h"
#include "game/core/Enums.h"

namespace game {

class ClothSpawner;

class FurnitureBox : public engine::Component {
 public:
  engine::Handle<ClothSpawner> spawner;
  ClotheDataType productType = ClotheDataType::None;  // the furniture type, 67 to 84
  BoxType boxType = BoxType::None;                    // OpenClose boxes have a lid

  void UpdatePhysics(bool enable);
  void SetBoxType(BoxType type) { boxType = type; }
  void SetProductType(ClotheDataType type) { productType = type; }
};

// Next to the box's open/close animation: the lid has opened, so the stand comes out and the
// player carries it in placement mode.
class FurnitureAppear : public engine::Component {
 public:
  engine::Handle<FurnitureBox> item;

  void OnFurnitureAppear();
};

}  // namespace game
