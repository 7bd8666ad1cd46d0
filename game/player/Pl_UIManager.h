#pragma once
// Creates the player's controls canvas and switches it, with every touch control, on and off
// while another part of the game takes the player over.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Pl_ControlsCanvas;

class Pl_UIManager : public engine::Component {
 public:
  std::string canvasResPath = "Gameplay/Player/UI/ControlsCanvas";
  engine::Handle<Pl_ControlsCanvas> controlsCanvas;
  engine::Handle<engine::GameObject> uiContainer;  // where gameplay UI is created

  // Once, from the player's set-up: creates the canvas under the gameplay UI container.
  void SetData();
  void SetControlsCanvas();
  // Off also clears the aimed object's name and the instruction, so nothing stale shows later.
  void SetControlsCanvas(bool enable);
};

}  // namespace game
