/*
 * Copies the stored design onto the materials and texts of one bag. Redraw reads every value
 * afresh from DB and keeps nothing between calls, so it can be repeated freely. A disabled bag
 * does not hear the save event, which is why enabling it redraws as well.
 */
#include "game/customization/BagCustom.h"

#include "game/core/DB.h"
#include "game/core/events/SettingsEvents.h"
#include "game/customization/BagDesign.h"

namespace game {

namespace E = EventsManager;

void BagCustom::OnEnable() {
  E::OnCustomizationSaved.Add(this, &BagCustom::Redraw);
  Redraw();
}

void BagCustom::OnDisable() { E::OnCustomizationSaved.Remove(this, &BagCustom::Redraw); }

void BagCustom::Redraw() {
  // SafeIndex returns 0 even for an empty list, so each list must be known to have entries before
  // it is indexed. Without stickers the pictures stay as they are; without text colours the text
  // is black.
  if (!stickerSprites.empty()) {
    const auto& sticker = stickerSprites[BagDesign::SafeIndex(DB::StickerId(), stickerSprites.size(), "sticker")];
    for (auto& place : stickerImgs)
      if (place) place->material.picture = sticker;
  }
  if (bagMesh && !bagMeshColors.empty())
    bagMesh->material.baseColor = bagMeshColors[BagDesign::SafeIndex(DB::PaintId(), bagMeshColors.size(), "colour")];
  const std::string text = BagDesign::BagText(DB::WriteText());
  const engine::Color color =
      writeColors.empty() ? engine::Color::Black()
                          : writeColors[BagDesign::SafeIndex(DB::WriteClrId(), writeColors.size(), "text colour")];
  for (auto& place : bagTexts) {
    if (!place) continue;
    place->SetText(text);
    place->color = color;
  }
}

}  // namespace game
