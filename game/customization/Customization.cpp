/*
 * Runs the customization screen. The listeners are added once in Start, while the preview bag is
 * placed anew each time the screen is enabled, since the camera may have moved in between. ShowTab
 * switches panels and highlighters together, and the save button hides the screen before it raises
 * the saved event.
 */
#include "game/customization/Customization.h"

#include "engine/render/Camera.h"
#include "game/core/GameplayManager.h"
#include "game/core/events/SettingsEvents.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/settings/SFX.h"

namespace game {

namespace E = EventsManager;

void Customization::OnEnable() { PlacePreview(); }

void Customization::Start() {
  for (size_t i = 0; i < topBtns.size(); ++i)
    if (topBtns[i]) topBtns[i]->onClick.AddListener([this, i] { ShowTab(static_cast<int>(i)); });
  if (saveBtn) saveBtn->onClick.AddListener([this] { DisableCustomization(); });
  ShowTab(0);
}

void Customization::ShowTab(int id) {
  for (size_t i = 0; i < panels.size(); ++i) {
    // An id that matches no panel hides them all.
    const bool shown = static_cast<int>(i) == id;
    if (panels[i]) panels[i]->SetActive(shown);
    if (i < topBtnHighlighters.size() && topBtnHighlighters[i]) topBtnHighlighters[i]->SetActive(shown);
  }
}

void Customization::DisableCustomization() {
  PlaySfx(&SFX::click_clip);
  // The gameplay manager closes the screen when there is one; otherwise the screen just
  // deactivates its own object.
  if (GameplayManager* gameplay = E::DoFireGetGameplayManager())
    gameplay->CustomizationSetActive(false);
  else
    gameObject().SetActive(false);
  E::DoFireOnCustomizationSaved();
}

// Upright, its front to the camera, wherever the player looks.
void Customization::PlacePreview() {
  const engine::Camera* camera = engine::Camera::main();
  if (!previewBag || !camera) return;
  const engine::Transform& eye = camera->transform();
  // Only the yaw is used, so looking up or down neither tilts the bag nor moves it: even with the
  // eye on the floor it stands 1.1 ahead and 0.08 below eye level.
  const float yaw = eye.eulerAngles().y;
  const engine::Quat upright = engine::Quat::Euler({0, yaw, 0});
  previewBag->transform().SetPosition(eye.position() + upright * kPreviewOffset);
  previewBag->transform().SetRotation(upright);
}

}  // namespace game
