/*
 * Opens, closes and tracks the shop screen. ActivePanel presses the wanted tabs and then activates
 * the object, and CloseShop deactivates it. Being enabled or disabled is what announces the screen
 * to the rest of the game and what starts and ends its listening to the tutorial.
 */
#include "game/purchasing/ShopCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/core/events/ProgressionEvents.h"
#include "game/purchasing/ButtonsToggle.h"
#include "game/settings/SFX.h"

namespace game {

ShopCanvas* ShopCanvas::Of(const GameplayManager* gameplay) {
  const GameplayUIManager* ui = gameplay ? gameplay->uiManager.get() : nullptr;
  return ui && ui->shopCanvas ? ui->shopCanvas->GetComponent<ShopCanvas>() : nullptr;
}

void ShopCanvas::OnEnable() {
  if (closeBtn) closeListener_ = closeBtn->onClick.AddListener([this] { CloseShop(); });
  EventsManager::OnTutHandUpdate.Add(this, &ShopCanvas::UpdateTutHands);
  // Announced after subscribing, so a tutorial hand update sent in answer to this event already
  // finds its handler.
  EventsManager::DOFireOnShopScreenShown(true);
}

void ShopCanvas::OnDisable() {
  EventsManager::OnTutHandUpdate.Remove(this, &ShopCanvas::UpdateTutHands);
  if (closeBtn) closeBtn->onClick.RemoveListener(closeListener_);
  closeListener_ = 0;
  EventsManager::DOFireOnShopScreenShown(false);
}

// False until Start has set ins, even if the object is active by then.
bool ShopCanvas::Shown() { return ins && ins->gameObject().activeInHierarchy(); }

void ShopCanvas::Start() { ins = this; }

void ShopCanvas::ActivePanel(int panelId, int subPanelId) {
  if (btnToggles.empty() || !btnToggles[0]) {
    engine::Log::Error("{}: no main tabs to open", gameObject().name);
    return;
  }
  btnToggles[0]->ButtonPress(panelId);
  // Sub-tab rows are shifted by one because row 0 holds the main tabs: ActivePanel(1, 2) presses
  // button 2 of row 2. A main tab without such a row still opens.
  const size_t subRow = static_cast<size_t>(panelId) + 1;
  if (subRow < btnToggles.size() && btnToggles[subRow]) btnToggles[subRow]->ButtonPress(subPanelId);
  gameObject().SetActive(true);
  PlaySfx(&SFX::click_clip);
}

void ShopCanvas::UpdateTutHands(int index, bool enable) {
  if (index < 0 || index >= static_cast<int>(tutHands.size()) || !tutHands[index]) {
    engine::Log::Warning("{}: no tutorial hand {}", gameObject().name, index);
    return;
  }
  tutHands[index]->SetActive(enable);
}

void ShopCanvas::CloseShop() {
  gameObject().SetActive(false);
  PlaySfx(&SFX::click_clip);
}

}  // namespace game
