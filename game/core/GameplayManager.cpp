/*
 * Brings the gameplay scene up in stages: Awake resets shared values, OnEnable makes this manager
 * the answer to the hub's GetGameplayManager query, and Start spawns the scene's parts from
 * resource paths and keeps handles to them. Later steps lean on earlier handles, so the order in
 * Start matters: the waypoints, for one, need both the HUD manager and the player.
 * CustomizationSetActive and ReloadScene serve the running day afterwards.
 */
#include "game/core/GameplayManager.h"

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Wired.h"
#include "engine/render/Camera.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/core/DB.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/GraphicsSettings.h"
#include "game/core/LoadingManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_Manager.h"
#include "game/player/Pl_UIManager.h"

namespace game {

// These values live outside the scene's objects, so without the reset a reloaded scene would begin
// with the previous day's speed and counts.
void GameplayManager::Awake() {
  engine::Time::SetTimeScale(1);
  ApplyGraphicsSettings();
  DB::SetTotalCustomers(0);
  DB::CustomersInShop = 0;
}

void GameplayManager::OnEnable() {
  EventsManager::GetGameplayManager.Add(this, &GameplayManager::GetGameplayManager);
}

void GameplayManager::OnDisable() {
  EventsManager::GetGameplayManager.Remove(this, &GameplayManager::GetGameplayManager);
}

// The result can be null, so callers test their handle before using it.
engine::GameObject* GameplayManager::Spawn(const std::string& path) {
  return engine::Instantiate(engine::Resources::Load(path));
}

void GameplayManager::Start() {
  uiManager.Reset(gameObject().GetComponent<GameplayUIManager>());
  if (uiManager) uiManager->SpawnStartCanvases();

  environment.Reset(Spawn(environmentResPath));

  if (const engine::Template* tmpl = engine::Resources::Load(playerResPath)) {
    // With no spawn point wired the player is still created, just without a given position and
    // rotation, and SetData receives null.
    if (playerSpawnPoint) {
      const engine::Transform& spawn = playerSpawnPoint->transform();
      player.Reset(engine::Instantiate(tmpl, spawn.position(), spawn.rotation()));
    } else {
      player.Reset(engine::Instantiate(tmpl));
    }
    pl_Manager.Reset(player ? player->GetComponent<Pl_Manager>() : nullptr);
    if (pl_Manager) pl_Manager->SetData(playerSpawnPoint.get());
  }

  // At step 16 the tutorial manager is still created; from 17 on its handle stays empty.
  if (DB::TutorialStep() <= kLastTutorialStep) tutorialManager.Reset(Spawn(tutManagerResPath));

  if (uiManager) uiManager->SpawnGenericCanvas();

  hudManager.Reset(Spawn(hudManagerResPath));
  StartWaypoints();
  deliveryManager.Reset(Spawn(dlvryManagerResPath));

  customization.Reset(Spawn(customizationResPath));
  if (customization) customization->SetActive(false);

  // A loading manager that already answers the query is reused, so a scene start does not add a
  // second one.
  loadingManager.Reset(EventsManager::DoFireGetLoadingManager());
  if (!loadingManager) {
    engine::GameObject* created = Spawn(loadingManagerResPath);
    loadingManager.Reset(created ? created->GetComponent<LoadingManager>() : nullptr);
  }
}

// Enabling comes last, so the system already has its camera and player when it switches on.
// Without a controller or camera it is enabled with a null camera.
void GameplayManager::StartWaypoints() {
  auto* waypoints = hudManager ? hudManager->GetComponent<engine::WaypointSystem>() : nullptr;
  if (!waypoints) return;
  const Pl_Controller* controller = pl_Manager ? pl_Manager->pl_Controller.get() : nullptr;
  waypoints->camera = controller && controller->camera ? controller->camera->GetComponent<engine::Camera>() : nullptr;
  waypoints->player = player;
  waypoints->SetEnabled(true);
}

void GameplayManager::ReloadScene() {
  engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

void GameplayManager::CustomizationSetActive(bool enable) {
  RETURN_IF_UNWIRED(customization);
  customization->SetActive(enable);
  // A player taken over by something else (the till) keeps its controls as that left them.
  const bool controllable = pl_Manager && pl_Manager->pl_Controller && pl_Manager->pl_Controller->isControllable;
  // The flag is inverted: showing the customization passes false and hides the controls.
  if (controllable && pl_Manager->pl_UIManager) pl_Manager->pl_UIManager->SetControlsCanvas(!enable);
  if (uiManager && uiManager->shopCanvas) uiManager->shopCanvas->SetActive(false);
}

}  // namespace game
