/*
 * Fills in a rack's price tag, the price with two decimals and three pictures; a part whose handle
 * is empty is skipped.
 */
#include "game/stock/InfoLabel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/stock/ClotheData.h"

namespace game {

namespace {

// The picture keeps its own proportions: the tag's height stays, its width follows.
void SetPicture(engine::MeshRenderer* tag, const std::shared_ptr<const engine::Picture>& picture) {
  // A missing or invalid picture leaves the tag with whatever it showed before.
  if (!tag || !picture || !picture->IsValid()) return;
  tag->material.picture = picture;
  engine::Transform& trans = tag->transform();
  engine::Vec3 scale = trans.localScale();
  // With height 0.5, a 200 by 100 picture gets width 0.5 * 200 / 100 = 1.
  scale.x = scale.y * static_cast<float>(picture->width) / static_cast<float>(picture->height);
  trans.SetLocalScale(scale);
}

}  // namespace

void InfoLabel::SetText(float value) {
  if (price) price->SetText(fmt::format("{:.2f}", value));
}

void InfoLabel::SetIcons(const ClotheData& clothe) {
  SetPicture(productImg.get(), clothe.icon);
  SetPicture(brandImg.get(), clothe.brand);
  SetPicture(genderImg.get(), clothe.gender);
}

}  // namespace game
