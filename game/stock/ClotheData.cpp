/*
 * Gives a product item its look: Start puts its pictures on the tags and the hanging model's
 * material on clotheRenderer, and AnimateClothe swaps the folded and the hanging model. Shoes skip
 * the material and the swap.
 */
#include "game/stock/ClotheData.h"

#include <fmt/format.h>

#include "engine/core/Layers.h"

namespace game {

void ClotheData::SetVisualData() {
  SetMat();
  AssignIcon(iconImg.get(), icon);
  AssignIcon(brandImg.get(), brand);
  AssignIcon(genderImg.get(), gender);
}

void ClotheData::SetMat() {
  if (IsShoes() || !hangerMesh) return;
  engine::Transform& hanger = hangerMesh->transform();
  // The model sits two levels below hangerMesh, so both levels must have a child before it is
  // fetched.
  if (hanger.childCount() == 0 || hanger.GetChild(0)->childCount() == 0) return;
  engine::Transform& model = *hanger.GetChild(0)->GetChild(0);
  auto* modelRenderer = model.gameObject().GetComponent<engine::MeshRenderer>();
  if (clotheRenderer && modelRenderer) clotheRenderer->material = modelRenderer->material;
  model.gameObject().layer = engine::Layers::NameToLayer(kLayerLight);
}

void ClotheData::AssignIcon(engine::MeshRenderer* spriteObj,
                            const std::shared_ptr<const engine::Picture>& icon) {
  // Without a picture the tag keeps the one its material already has.
  if (spriteObj && icon) spriteObj->material.picture = icon;
}

void ClotheData::AnimateClothe(bool isUnpacking) {
  if (IsShoes()) return;
  if (packMesh) packMesh->SetActive(!isUnpacking);
  if (hangerMesh) hangerMesh->SetActive(isUnpacking);
}

void ClotheData::SetSavingKey(int i) { Pref_Key = fmt::format("{}{}", kSavingKeyPrefix, i); }

}  // namespace game
