/*
 * Shows the latest message on a strip and hides it after a delay, driven by two events.
 * UpdateInstruction has to come before EnableInstructions, which looks at the text already set.
 */
#include "game/progression/InstructionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/events/PlayerEvents.h"

namespace game {

void InstructionPanel::OnEnable() {
  EventsManager::OnUpdateInstruction.Add(this, &InstructionPanel::UpdateInstruction);
  EventsManager::OnEnableInstruction.Add(this, &InstructionPanel::EnableInstructions);
}

void InstructionPanel::OnDisable() {
  EventsManager::OnUpdateInstruction.Remove(this, &InstructionPanel::UpdateInstruction);
  EventsManager::OnEnableInstruction.Remove(this, &InstructionPanel::EnableInstructions);
  cr_disable = 0;  // the routines of a disabled component are stopped
}

void InstructionPanel::UpdateInstruction(std::string_view value) {
  if (instructionText) instructionText->SetText(value);
}

void InstructionPanel::EnableInstructions(bool value) {
  const bool hasText = instructionText && !instructionText->plainText().empty();
  if (InstructionUI) InstructionUI->SetActive(value && hasText);
  // Without this an older timer would hide a newer message: shown at 0 and again at 2 seconds, the
  // strip goes at 5 and not at 3.
  if (cr_disable) StopCoroutine(cr_disable);
  cr_disable = Invoke(timeToDisable, [this] {
    cr_disable = 0;
    if (InstructionUI) InstructionUI->SetActive(false);
  });
}

}  // namespace game
