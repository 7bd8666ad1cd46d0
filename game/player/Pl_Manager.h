#pragma once
// The root of the player: finds the player's parts once it has been created and puts it at its
// spawn point, ready to be played.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Pl_AnimController;
class Pl_Controller;
class Pl_InteractionsDetector;
class Pl_InteractionsManager;
class Pl_UIManager;

class Pl_Manager : public engine::Component {
 public:
  engine::Handle<Pl_Controller> pl_Controller;
  engine::Handle<Pl_AnimController> pl_AnimController;
  engine::Handle<Pl_UIManager> pl_UIManager;
  engine::Handle<Pl_InteractionsDetector> pl_InteractionsDetector;
  engine::Handle<Pl_InteractionsManager> pl_InteractionsManager;

  // Once, by the gameplay manager right after it created the player. The controls canvas is
  // created first, so it exists before anything else asks for it.
  void SetData(engine::GameObject* spawnPoint);
  void SetPlayer(engine::GameObject* spawnPoint);
};

}  // namespace game
