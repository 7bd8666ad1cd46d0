/*
 * Answers each change of aim by switching this label's outline and tap target, and points the
 * shared on-screen button at the label under the crosshair. A press then asks for the price panel
 * for the label's product.
 */
#include "game/stock/InfoLabelItem.h"

#include "game/core/DB.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/settings/SFX.h"

namespace game {

namespace {
constexpr int kTutorialStepOpenPricePanel = 5;
}

void InfoLabelItem::OnEnable() { EventsManager::OnItemInteract.Add(this, &InfoLabelItem::OnItemCrosshair); }

void InfoLabelItem::OnDisable() {
  EventsManager::OnItemInteract.Remove(this, &InfoLabelItem::OnItemCrosshair);
}

engine::Button* InfoLabelItem::FindPriceLabelButton() {
  if (priceLabelBtn) return priceLabelBtn.get();
  GameplayManager* gameplay = EventsManager::DoFireGetGameplayManager();
  if (!gameplay || !gameplay->uiManager || !gameplay->uiManager->genCanvas) return nullptr;
  const auto& button = gameplay->uiManager->genCanvas->priceLabelBtn;
  // Kept once found; while the canvas is not there yet, the next call simply searches again.
  priceLabelBtn = button ? button->GetComponent<engine::Button>() : nullptr;
  return priceLabelBtn.get();
}

void InfoLabelItem::OnItemCrosshair(Item* item) {
  const bool aimed = item == this;
  SetHighlighter(aimed);
  SetTouchInput(aimed);
  engine::Button* button = FindPriceLabelButton();
  if (!button) return;
  if (aimed) {
    // The shared button opens the label looked at last.
    button->onClick.RemoveAllListeners();
    // The button may outlive the label, so the listener holds a handle and does nothing once the
    // label is gone.
    button->onClick.AddListener([self = engine::Handle<InfoLabelItem>(this)] {
      if (self) self->Interact();
    });
  }
  // Any label counts here, not just this one, so labels that are not aimed at don't hide the
  // button again.
  button->gameObject().SetActive(dynamic_cast<InfoLabelItem*>(item) != nullptr);
}

void InfoLabelItem::Interact() {
  SetHighlighter(false);
  EventsManager::DOFireOnEditPrice(product.get());
  PlaySfx(&SFX::click_clip);
  // Moves the tutorial from step 5 to 6; at other steps the press leaves it alone.
  if (DB::TutorialStep() == kTutorialStepOpenPricePanel) DB::SetTutorialStep(kTutorialStepOpenPricePanel + 1);
}

}  // namespace game
