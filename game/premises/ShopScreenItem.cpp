/*
 * Opens the shop screen from a fixture, with the shared work in the base class. Interact asks the
 * subclass for its tab and sub-tab, opens the screen there and then calls OnOpened for whatever
 * the fixture adds. The laptop uses that hook for its sound and tutorial step, and also answers an
 * event that looks it up.
 */
#include "game/premises/ShopScreenItem.h"

#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/settings/SFX.h"

namespace game {

namespace E = EventsManager;

void ShopScreenItem::OnEnable() { E::OnItemInteract.Add(this, &ShopScreenItem::OnItemCrosshair); }

void ShopScreenItem::OnDisable() { E::OnItemInteract.Remove(this, &ShopScreenItem::OnItemCrosshair); }

void ShopScreenItem::OnItemCrosshair(Item* item) {
  const bool aimed = item == this;
  SetHighlighter(aimed);
  SetTouchInput(aimed);
}

void ShopScreenItem::Interact() {
  SetHighlighter(false);
  ShopCanvas* shop = ShopCanvas::Of(E::DoFireGetGameplayManager());
  if (!shop) {
    engine::Log::Error("{}: no shop screen to open", gameObject().name);
    // Leaving here skips OnOpened, so without a screen the laptop neither clicks nor advances the
    // tutorial.
    return;
  }
  shop->ActivePanel(Panel(), SubPanel());
  OnOpened();
}

void LaptopItem::OnEnable() {
  // This override replaces the base version, which adds the aim handler; without the call the
  // laptop would not react to being aimed at.
  ShopScreenItem::OnEnable();
  E::GetLaptopItem.Add(this, &LaptopItem::GetLaptopItem);
}

void LaptopItem::OnDisable() {
  ShopScreenItem::OnDisable();
  E::GetLaptopItem.Remove(this, &LaptopItem::GetLaptopItem);
}

int LaptopItem::Panel() const { return ShopCanvas::kStoreTab; }
int LaptopItem::SubPanel() const { return ShopCanvas::kProductsSubTab; }

void LaptopItem::OnOpened() {
  PlaySfx(&SFX::laptopClick_clip);
  // Only step 10 moves on, to 11, so opening the laptop at other times leaves the tutorial where
  // it is.
  if (DB::TutorialStep() == kTutorialLaptopStep) DB::SetTutorialStep(kTutorialLaptopStep + 1);
}

int GrowthSignItem::Panel() const { return ShopCanvas::kGrowthTab; }
int GrowthSignItem::SubPanel() const { return ShopCanvas::kSectionsSubTab; }

}  // namespace game
