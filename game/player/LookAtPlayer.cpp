/*
 * Finds the player's camera once at the start, then turns the object towards its current position
 * on each update.
 */
#include "game/player/LookAtPlayer.h"

#include "engine/core/GameObject.h"
#include "game/core/GameplayManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_Manager.h"

namespace game {

// If a link on the way to the camera is missing, target keeps its value.
void LookAtPlayer::Start() {
  GameplayManager* gameplay = EventsManager::DoFireGetGameplayManager();
  if (gameplay && gameplay->pl_Manager && gameplay->pl_Manager->pl_Controller)
    target = gameplay->pl_Manager->pl_Controller->camera;
}

void LookAtPlayer::Update() {
  if (target) transform().LookAt(target->transform().position());
}

}  // namespace game
