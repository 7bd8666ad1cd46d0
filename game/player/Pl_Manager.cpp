/*
 * Gathers the player's components from its own object and brings the player into play. SetData
 * looks the parts up, has the UI manager build its canvas and ends in SetPlayer, which relies on
 * the parts already found.
 */
#include "game/player/Pl_Manager.h"

#include "engine/core/GameObject.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/player/Pl_AnimController.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_UIManager.h"

namespace game {

void Pl_Manager::SetData(engine::GameObject* spawnPoint) {
  engine::GameObject& root = gameObject();
  pl_Controller = root.GetComponent<Pl_Controller>();
  pl_AnimController = root.GetComponent<Pl_AnimController>();
  pl_UIManager = root.GetComponent<Pl_UIManager>();
  if (pl_UIManager) pl_UIManager->SetData();
  pl_InteractionsDetector = root.GetComponent<Pl_InteractionsDetector>();
  pl_InteractionsManager = root.GetComponent<Pl_InteractionsManager>();
  SetPlayer(spawnPoint);
  EventsManager::DoFireOnDebug("Player Set");
}

void Pl_Manager::SetPlayer(engine::GameObject* spawnPoint) {
  engine::GameObject& root = gameObject();
  // The root stays inactive during the move, so its parts come back at the new pose with
  // isControllable already set. A null spawn point keeps the present pose.
  root.SetActive(false);
  if (spawnPoint) {
    const engine::Transform& spawn = spawnPoint->transform();
    root.transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
  }
  if (pl_Controller) pl_Controller->isControllable = true;
  root.SetActive(true);
  if (pl_InteractionsDetector) pl_InteractionsDetector->canInteract = true;
}

}  // namespace game
