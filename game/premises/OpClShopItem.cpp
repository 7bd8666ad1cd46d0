/*
 * Toggles the shop between open and closed, either through the item itself or through a canvas
 * button that calls the same Interact. isShopOpen is the state, and the trigger object is matched
 * to it in Start and at each toggle. The event handlers come and go with enabling and disabling,
 * while the button's listener lasts from Start to OnDestroy.
 */
#include "game/premises/OpClShopItem.h"

#include "engine/ui/Button.h"
#include "game/core/DB.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/PremisesEvents.h"
#include "game/settings/SFX.h"

namespace game {

namespace {
constexpr int kTutorialOpenShopStep = 6;

// Gives null both for an empty handle and for an object without a Button, so callers need a single
// test.
engine::Button* ButtonOf(const engine::Handle<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

void OpClShopItem::OnEnable() {
  EventsManager::GetOpClShopItem.Add(this, &OpClShopItem::GetOpClShopItem);
  EventsManager::OnItemInteract.Add(this, &OpClShopItem::OnItemCrosshair);
}

void OpClShopItem::OnDisable() {
  EventsManager::GetOpClShopItem.Remove(this, &OpClShopItem::GetOpClShopItem);
  EventsManager::OnItemInteract.Remove(this, &OpClShopItem::OnItemCrosshair);
}

void OpClShopItem::Start() {
  // The day starts closed whatever the scene left the trigger as.
  SetObjectActive(shopTrigger, isShopOpen);
  GameplayManager* manager = EventsManager::DoFireGetGameplayManager();
  if (manager && manager->uiManager && manager->uiManager->genCanvas)
    openShopBtn = manager->uiManager->genCanvas->openShopBtn;
  if (engine::Button* button = ButtonOf(openShopBtn))
    buttonListener_ = button->onClick.AddListener([self = engine::Handle<OpClShopItem>(this)] {
      // The listener holds a handle instead of a bare pointer, so a click that comes after the
      // item is gone does nothing.
      if (self) self->Interact();
    });
}

void OpClShopItem::OnDestroy() {
  // The id is still 0 when Start found no button, and then there is nothing to remove.
  if (engine::Button* button = ButtonOf(openShopBtn); button && buttonListener_)
    button->onClick.RemoveListener(buttonListener_);
}

void OpClShopItem::OnItemCrosshair(Item* item) {
  const bool aimed = item == this;
  SetHighlighter(aimed);
  SetTouchInput(aimed);
  // The button shows only while this item is aimed at; aiming at anything else hides it again.
  SetObjectActive(openShopBtn, aimed);
}

void OpClShopItem::Interact() {
  isShopOpen = !isShopOpen;
  SetObjectActive(shopTrigger, isShopOpen);
  if (meshAnim) meshAnim->Play(isShopOpen ? kOpenState : kCloseState, 0, 0);
  SetHighlighter(false);
  PlaySfx(&SFX::shopOpCl_clip);
  // Moves the tutorial from step 6 to 7. On other steps a toggle leaves it alone, so using the
  // sign again does not skip ahead.
  if (DB::TutorialStep() == kTutorialOpenShopStep) DB::SetTutorialStep(kTutorialOpenShopStep + 1);
}

}  // namespace game
