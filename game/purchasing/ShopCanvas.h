#pragma once
// The shop screen opened by the laptop, the growth sign and the top bar: a row of main tabs
// (store, growth, bank), each with its own row of sub-tabs, and the close button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace game {

class ButtonsToggle;
class GameplayManager;

class ShopCanvas : public engine::Component {
 public:
  // The main tabs and the sub-tabs that the callers open.
  static constexpr int kStoreTab = 0, kGrowthTab = 1, kBankTab = 2;
  static constexpr int kProductsSubTab = 0, kFurnitureSubTab = 1, kToolsSubTab = 2;
  static constexpr int kLicencesSubTab = 0, kSectionsSubTab = 1, kServicesSubTab = 2;

  static inline engine::Handle<ShopCanvas> ins;  // set when the canvas first starts

  // Row 0: the main tabs; row i + 1: the sub-tabs inside main tab i.
  std::vector<engine::Handle<ButtonsToggle>> btnToggles;
  engine::Handle<engine::Button> closeBtn;
  // The tutorial's pointing hands, each over the widget one of its steps asks the player to tap.
  std::vector<engine::Handle<engine::GameObject>> tutHands;

  // The scene's shop screen, reached through the gameplay manager's canvases; null without one.
  static ShopCanvas* Of(const GameplayManager* gameplay);
  // Whether the scene's shop screen is open.
  static bool Shown();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Shows the canvas on main tab panelId and its sub-tab subPanelId.
  void ActivePanel(int panelId, int subPanelId);
  void CloseShop();
  // On OnTutHandUpdate, while the screen shows: the tutorial shows or hides hand `index`.
  void UpdateTutHands(int index, bool enable);

 private:
  engine::ListenerId closeListener_ = 0;
};

}  // namespace game
