/*
 * Switches the mannequin's built-in garment models so that it wears the placed item, or nothing
 * once that is taken.
 */
#include "game/stock/MannequinSpot.h"

#include "engine/core/GameObject.h"
#include "game/stock/ClotheData.h"
#include "game/stock/MannequinClothe.h"

namespace game {

void MannequinSpot::SetClothe(ClotheData& clothe) {
  for (const auto& model : clothes) {
    if (!model) continue;
    const bool matches = model->type == clothe.ClotheDataType;
    model->gameObject().SetActive(matches);
    // Without a matching model the item's own hanger model stays visible.
    if (matches && clothe.hangerMesh) clothe.hangerMesh->SetActive(false);
  }
}

void MannequinSpot::ClotheTaken() {
  for (const auto& model : clothes)
    if (model) model->gameObject().SetActive(false);
}

}  // namespace game
