#pragma once
// Points the player's crosshair at things, for scenario tests: turns the body and pitches the
// camera as looking around would, then lets the aim be detected. Works with any player that has
// a Pl_Manager (the real template or a test rig).
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_Manager.h"
#include "game/stock/Item.h"

namespace testing_support {

class PlayerDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  PlayerDriver(engine::World& world, game::Pl_Manager& player) : world_(world), player_(player) {}

  // Aims at a world point and steps two frames; returns what the crosshair now rests on.
  game::Item* AimAt(engine::Vec3 point) {
    game::Pl_Controller& controller = *player_.pl_Controller;
    const engine::Vec3 d = point - controller.camera->transform().position();
    player_.transform().SetEulerAngles({0, std::atan2(d.x, d.z) * engine::kRad2Deg, 0});
    controller.rotation = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::kRad2Deg;
    controller.camera->transform().SetLocalEulerAngles({-controller.rotation, 0, 0});
    world_.Step(kFrame);
    world_.Step(kFrame);
    return player_.pl_InteractionsDetector->interactionObject.get();
  }
  game::Item* AimAt(const engine::GameObject& object) { return AimAt(object.transform().position()); }

 private:
  engine::World& world_;
  game::Pl_Manager& player_;
};

}  // namespace testing_support
