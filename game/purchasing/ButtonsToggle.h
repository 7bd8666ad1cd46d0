#pragma once
// One row of tabs: pressing a tab shows its panel and its selected look and hides the others.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace game {

class ButtonsToggle : public engine::Component {
 public:
  static constexpr std::string_view kFurniturePanelPrefix = "Store_Fur";

  // Parallel lists, one entry per tab.
  std::vector<engine::Handle<engine::Button>> buttons;
  std::vector<engine::Handle<engine::GameObject>> highlighters;
  std::vector<engine::Handle<engine::GameObject>> panels;

  void OnEnable() override;
  void OnDisable() override;

  // Selects tab id; a tap on a tab does the same and clicks.
  void ButtonPress(int id);
  int selected() const { return selected_; }

 private:
  std::vector<engine::ListenerId> listeners_;
  int selected_ = -1;
};

}  // namespace game
