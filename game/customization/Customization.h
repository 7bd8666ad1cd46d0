#pragma once
// The bag customization screen: the preview bag, standing before the camera while the screen
// shows, and the tabs (paint, sticker, write); the save button closes the screen and tells every
// shopping bag of the shop to redraw itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace game {

class Customization : public engine::Component {
 public:
  // Where the preview stands in the camera's view: to the left of the tabs, at arm's length.
  static constexpr engine::Vec3 kPreviewOffset{-0.42f, -0.08f, 1.1f};

  // Parallel lists: tab i's button, selected look and panel.
  std::vector<engine::Handle<engine::Button>> topBtns;
  std::vector<engine::Handle<engine::GameObject>> topBtnHighlighters;
  std::vector<engine::Handle<engine::GameObject>> panels;
  engine::Handle<engine::Button> saveBtn;
  engine::Handle<engine::GameObject> previewBag;

  void OnEnable() override;
  void Start() override;

  void ShowTab(int id);
  // The save button: closes the screen, then every bag redraws.
  void DisableCustomization();

 private:
  void PlacePreview();
};

}  // namespace game
