/*
 * Maps the event names sent by the animation clips to calls on the arms' animator and the player's
 * hands.
 */
#include "game/player/Pl_AnimationEvents.h"

#include "engine/core/Log.h"
#include "game/player/Pl_AnimController.h"
#include "game/player/Pl_InteractionsManager.h"

namespace game {

// Names must match exactly, case included; an unknown one is logged and otherwise ignored.
void Pl_AnimationEvents::OnAnimationEvent(std::string_view function) {
  if (function == "ItemPick")
    ItemPick();
  else if (function == "SayNoDisable")
    SayNoDisable();
  else if (function == "ItemThrow")
    ItemThrow();
  else
    engine::Log::Warning("Arms: no animation event named \"{}\"", function);
}

void Pl_AnimationEvents::SayNoDisable() {
  if (p_AnimController) p_AnimController->SayNoActive(false);
}

void Pl_AnimationEvents::ItemThrow() {
  if (p_InteractionsManager) p_InteractionsManager->ItemThrow();
}

}  // namespace game
