#pragma once
// A rack's price label: the product's pictures and its selling price, tapped to change the price.
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"

namespace game {

class ClotheData;
class InfoLabelItem;

class InfoLabel : public engine::Component {
 public:
  engine::Handle<engine::MeshRenderer> productImg, brandImg, genderImg;
  engine::Handle<engine::WorldText> price;
  engine::Handle<InfoLabelItem> OnPriceLabelInteract;  // the label's tappable part

  void SetText(float value);
  void SetIcons(const ClotheData& clothe);
};

}  // namespace game
