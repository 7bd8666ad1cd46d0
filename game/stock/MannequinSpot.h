#pragma once
// A mannequin's rack: dresses the mannequin in its own garment model of the placed item's type.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/Enums.h"

namespace game {

class ClotheData;
class MannequinClothe;

class MannequinSpot : public engine::Component {
 public:
  Gender genderType = Gender::Female;
  ClotheWearType wearType = ClotheWearType::Top;
  std::vector<engine::Handle<MannequinClothe>> clothes;  // the garment models built into the mannequin

  // Shows the model of the item's type and hides the item's own hanger model behind it.
  void SetClothe(ClotheData& clothe);
  void ClotheTaken();
};

}  // namespace game
