#pragma once
// The message strip: any part of the game fills it with OnUpdateInstruction and shows it with
// OnEnableInstruction(true); it hides itself timeToDisable seconds of game time after it was
// last shown, so a message shown again stays up until 3 s after the newest one. Refusals of the
// player's actions reach the player this way.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

class InstructionPanel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> InstructionUI;  // the strip
  engine::Handle<engine::Text> instructionText;
  float timeToDisable = 3;

  void OnEnable() override;
  void OnDisable() override;

  void UpdateInstruction(std::string_view value);
  // An empty text shows no strip: there is nothing to read on it.
  void EnableInstructions(bool value);

 private:
  engine::RoutineId cr_disable = 0;
};

}  // namespace game
