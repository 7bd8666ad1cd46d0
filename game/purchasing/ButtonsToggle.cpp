/*
 * Shows one panel of a row with its highlighter and hides the others, matching the lists by index.
 * A tap goes through ButtonPress, as does the first selection in OnEnable, and opening the
 * furniture tab there can also move the tutorial on.
 */
#include "game/purchasing/ButtonsToggle.h"

#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/settings/SFX.h"

namespace game {

namespace {
constexpr int kTutorialFurnitureTabStep = 12;
}  // namespace

void ButtonsToggle::OnEnable() {
  // A row first shown by a tap on its main tab starts on its first tab.
  if (selected_ < 0 && !panels.empty()) ButtonPress(0);
  // A missing button still adds a 0, which keeps listeners_ in step with buttons for OnDisable.
  for (size_t i = 0; i < buttons.size(); ++i)
    listeners_.push_back(buttons[i] ? buttons[i]->onClick.AddListener([this, id = static_cast<int>(i)] {
      ButtonPress(id);
      PlaySfx(&SFX::click_clip);
    })
                                    : 0);
}

void ButtonsToggle::OnDisable() {
  for (size_t i = 0; i < buttons.size() && i < listeners_.size(); ++i)
    if (buttons[i]) buttons[i]->onClick.RemoveListener(listeners_[i]);
  listeners_.clear();
}

void ButtonsToggle::ButtonPress(int id) {
  // A bad id changes nothing, so the tab selected before stays shown.
  if (id < 0 || id >= static_cast<int>(panels.size())) {
    engine::Log::Error("{}: no tab {} among {}", gameObject().name, id, panels.size());
    return;
  }
  for (size_t i = 0; i < panels.size(); ++i) {
    const bool shown = static_cast<int>(i) == id;
    if (i < highlighters.size() && highlighters[i]) highlighters[i]->SetActive(shown);
    if (panels[i]) panels[i]->SetActive(shown);
  }
  selected_ = id;
  const auto& furniture = panels[static_cast<size_t>(id)];
  // Index 1 alone would fit the second tab of any row, so the panel's name must match too. Step 12
  // then becomes 13.
  if (id == 1 && DB::TutorialStep() == kTutorialFurnitureTabStep && furniture &&
      furniture->name.starts_with(kFurniturePanelPrefix))
    DB::SetTutorialStep(kTutorialFurnitureTabStep + 1);
}

}  // namespace game
