/*
 * Builds the controls canvas from a template and later shows or hides it together with the touch
 * controls. SetData has to run first, as it finds the parent container and fills controlsCanvas,
 * which the switching overload works on.
 */
#include "game/player/Pl_UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Wired.h"
#include "engine/ui/TouchControls.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/player/Pl_ControlsCanvas.h"

namespace game {

void Pl_UIManager::SetData() {
  GameplayManager* gameplay = EventsManager::DoFireGetGameplayManager();
  if (gameplay && gameplay->uiManager) uiContainer = gameplay->uiManager->uiContainer;
  // Runs after uiContainer is set; with no container the canvas is created without a parent.
  SetControlsCanvas();
  // The control system outlives the scene: a day that ended with the player at the till left it off.
  engine::TouchControls::SetEnabled(true);
}

void Pl_UIManager::SetControlsCanvas() {
  const engine::Template* tmpl = engine::Resources::Load(canvasResPath);
  if (!tmpl) {
    engine::Log::Error("No controls canvas template at \"{}\"", canvasResPath);
    return;
  }
  engine::GameObject* canvas = engine::Instantiate(tmpl, uiContainer ? &uiContainer->transform() : nullptr);
  controlsCanvas = canvas->GetComponent<Pl_ControlsCanvas>();
  if (!controlsCanvas) engine::Log::Error("\"{}\" has no Pl_ControlsCanvas", canvasResPath);
}

void Pl_UIManager::SetControlsCanvas(bool enable) {
  // Done before the canvas check, so touch input follows the flag even when no canvas could be
  // created.
  engine::TouchControls::SetEnabled(enable);
  RETURN_IF_UNWIRED(controlsCanvas);
  Pl_ControlsCanvas& canvas = *controlsCanvas;
  if (canvas.joystick) canvas.joystick->SetActive(enable);
  canvas.gameObject().SetActive(enable);
  if (!enable) canvas.ClearTexts();
}

}  // namespace game
