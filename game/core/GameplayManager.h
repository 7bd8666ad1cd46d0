#pragma once
// Starts a day of play: when the gameplay scene wakes it resets the game speed, the frame rate
// and the day's counters; when it starts it creates, in a fixed order, the canvases, the shop,
// the player and the managers from their templates. A template that does not exist creates
// nothing and the start goes on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class GameplayUIManager;
class LoadingManager;
class Pl_Manager;

class GameplayManager : public engine::Component {
 public:
  // The tutorial manager is created while the stored tutorial step is at most this.
  static constexpr int kLastTutorialStep = 16;

  std::string environmentResPath = "Gameplay/Environment/Environment";
  std::string playerResPath = "Gameplay/Player/Player";
  std::string hudManagerResPath = "Gameplay/Hud/HudManager";
  std::string dlvryManagerResPath = "Gameplay/UI/Delivery/DeliveryManager";
  std::string customizationResPath = "Gameplay/Customization/Customization";
  std::string tutManagerResPath = "Gameplay/UI/Tutorial/TutorialManager";
  std::string loadingManagerResPath = "UI/Loading/Managers/LoadingManager";

  engine::Handle<engine::GameObject> playerSpawnPoint;

  engine::Handle<engine::GameObject> environment;
  engine::Handle<engine::GameObject> player;
  engine::Handle<Pl_Manager> pl_Manager;  // how other parts reach the player
  engine::Handle<engine::GameObject> hudManager;
  engine::Handle<engine::GameObject> deliveryManager;
  engine::Handle<engine::GameObject> customization;
  engine::Handle<engine::GameObject> tutorialManager;
  engine::Handle<LoadingManager> loadingManager;
  engine::Handle<GameplayUIManager> uiManager;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  GameplayManager* GetGameplayManager() { return this; }
  // Loads the active scene again: the next day.
  void ReloadScene();
  // Shows or hides the bag customization; the shop canvas closes either way. A controllable
  // player's on-screen controls go while it shows and come back when it hides.
  void CustomizationSetActive(bool enable);

 private:
  engine::GameObject* Spawn(const std::string& path);
  // Gives the waypoint-indicator system the player's camera and body, and switches it on.
  void StartWaypoints();
};

}  // namespace game
