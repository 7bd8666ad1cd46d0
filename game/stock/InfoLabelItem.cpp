#include "game/stock/InfoLabelItem.h"

#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/stock/Sound.h"

namespace game {

namespace {
constexpr int kTutorialStepOpenPricePanel = 5;
}

void InfoLabelItem::OnEnable() { EventsManager::OnItemInteract.Add(this, &InfoLabelItem::OnItemCrosshair); }

void InfoLabelItem::OnDisable() {
  EventsManager::OnItemInteract.Remove(this, &InfoLabelItem::OnItemCrosshair);
}

void InfoLabelItem::OnItemCrosshair(Item* item) {
  const bool aimed = item == this;
  SetHighlighter(aimed);
  SetTouchInput(aimed);
}

void InfoLabelItem::Interact() {
  SetHighlighter(false);
  EventsManager::DOFireOnEditPrice(product.get());
  PlayClip(&SFX::click_clip);
  if (DB::TutorialStep() == kTutorialStepOpenPricePanel) DB::SetTutorialStep(kTutorialStepOpenPricePanel + 1);
}

}  // namespace game
