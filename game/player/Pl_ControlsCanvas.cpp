/*
 * Keeps the player's screen controls in step with events about aiming, picking, throwing and
 * settings. An aim event refreshes the interact button, instruction, crosshair and name together,
 * with visibility decided by the interaction rules and the current hands. Pick and throw events
 * switch the throw button, whose own press is passed on as another event instead of throwing here.
 * Widgets are tested for null before use, so a layout may leave some out.
 */
#include "game/player/Pl_ControlsCanvas.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControls.h"
#include "game/core/DB.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/SettingsEvents.h"
#include "game/player/InteractionRules.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Throwable.h"
#include "game/stock/ClotheData.h"
#include "game/stock/Item.h"

namespace game {

// Both kinds of pick lead to the same handler, since either may put something throwable in the
// hands. OnDisable has to mirror this list.
void Pl_ControlsCanvas::OnEnable() {
  EventsManager::OnItemInteract.Add(this, &Pl_ControlsCanvas::UpdateInteractionUI);
  EventsManager::OnItemPickStack.Add(this, &Pl_ControlsCanvas::ItemPick);
  EventsManager::OnItemPickSingle.Add(this, &Pl_ControlsCanvas::ItemPick);
  EventsManager::OnItemThrow.Add(this, &Pl_ControlsCanvas::ItemThrow);
  EventsManager::OnUpdateSensitivity.Add(this, &Pl_ControlsCanvas::UpdateSensitivity);
}

void Pl_ControlsCanvas::OnDisable() {
  EventsManager::OnItemInteract.Remove(this, &Pl_ControlsCanvas::UpdateInteractionUI);
  EventsManager::OnItemPickStack.Remove(this, &Pl_ControlsCanvas::ItemPick);
  EventsManager::OnItemPickSingle.Remove(this, &Pl_ControlsCanvas::ItemPick);
  EventsManager::OnItemThrow.Remove(this, &Pl_ControlsCanvas::ItemThrow);
  EventsManager::OnUpdateSensitivity.Remove(this, &Pl_ControlsCanvas::UpdateSensitivity);
}

void Pl_ControlsCanvas::Start() {
  Hands();
  // The stored look setting until the settings send one.
  UpdateSensitivity(DB::Sensitivity());
  if (auto* button = throwBtn ? throwBtn->GetComponent<engine::Button>() : nullptr) {
    // The button holds this listener and may outlive the canvas, so the handle is tested before
    // each call.
    engine::Handle<Pl_ControlsCanvas> self(this);
    button->onClick.AddListener([self] {
      if (self) self->ItemThrowBtnPress();
    });
  }
}

// Looks the hands up again once the remembered handle is empty; the result may still be null.
Pl_InteractionsManager* Pl_ControlsCanvas::Hands() {
  if (!p_InteractionsManager) p_InteractionsManager = EventsManager::GetPl_InteractionManager();
  return p_InteractionsManager.get();
}

// A null item means nothing is aimed at: the crosshair plays "NoAim" and the texts are emptied.
void Pl_ControlsCanvas::UpdateInteractionUI(Item* item) {
  SetInteractBtn(item);
  SetInstruction(item);
  if (crosshairAnim) crosshairAnim->Play(item ? "Aim" : "NoAim");
  if (interactionInfoTxt) interactionInfoTxt->SetText(item ? item->InfoText() : std::string_view{});
}

void Pl_ControlsCanvas::SetInteractBtn(Item* item) {
  if (interactButton) interactButton->SetActive(InteractButtonShown(item, Hands()));
}

// InstructionShown is false for a null item, and that result guards both uses of `item` below.
// Keep it first in the condition.
void Pl_ControlsCanvas::SetInstruction(Item* item) {
  // An object with nothing to say shows no empty strip.
  const bool shown = InstructionShown(item, Hands()) && !item->instruction.empty();
  if (instruction) instruction->SetActive(shown);
  if (instructionText) instructionText->SetText(shown ? Tr(item->instruction) : std::string_view{});
}

// Only ever turns the button on; picking something without a Throwable leaves it as it was.
void Pl_ControlsCanvas::ItemPick(PickableItem* item) {
  if (item && item->gameObject().GetComponent<Throwable>() && throwBtn) throwBtn->SetActive(true);
}

// After throwing one of two stacked products the button stays, as one is left. The stack is read
// when the event arrives, so the thrown product must already be off it for the last throw to hide
// the button. Anything that is not a product hides it at once.
void Pl_ControlsCanvas::ItemThrow(Throwable* throwable) {
  const bool productItem = throwable && throwable->gameObject().GetComponent<ClotheData>();
  Pl_InteractionsManager* hands = Hands();
  if ((!productItem || !hands || hands->IsStackEmpty()) && throwBtn) throwBtn->SetActive(false);
}

void Pl_ControlsCanvas::UpdateSensitivity(float value) {
  if (touchPad) touchPad->sensitivity = value;
}

void Pl_ControlsCanvas::ItemThrowBtnPress() { EventsManager::DoFireOnItemThrowBtnPress(); }

// The interact button, throw button and crosshair keep their state; the next aim event fills the
// texts again.
void Pl_ControlsCanvas::ClearTexts() {
  if (instruction) instruction->SetActive(false);
  if (interactionInfoTxt) interactionInfoTxt->SetText({});
  if (instructionText) instructionText->SetText({});
}

}  // namespace game
