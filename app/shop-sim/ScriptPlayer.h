#pragma once
// Moves the player for a script through the touch controls only, as a finger would: swipes on
// the touchpad to look and the joystick to walk a path on the navigation mesh. Every action
// finds the player afresh (a scene load replaces it) and fails with a reason, never a crash.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class UiDriver;
class World;
}  // namespace engine

namespace sim {

// The path of an object from its root, as scripts and the UI driver name it.
std::string ObjectPath(const engine::GameObject& object);

class ScriptPlayer {
 public:
  static constexpr float kDefaultStopDistance = 1.0f;

  // frame: the real length of each frame the driver steps.
  ScriptPlayer(engine::World& world, engine::UiDriver& driver, float frame)
      : world_(world), driver_(driver), frame_(frame) {}

  // Turns the camera until it faces the object's aim point.
  bool LookAt(engine::GameObject& target, std::string& error);
  // Walks the mesh path to the object until its position is within stopDistance (horizontally),
  // or the path ends close enough to it.
  bool WalkTo(engine::GameObject& target, float stopDistance, std::string& error);
  // The same walk to a point on the floor.
  bool WalkToPoint(engine::Vec3 point, float stopDistance, std::string& error);
  // Points every walk goes by first, from where the player stands to where it goes (the bot's
  // way round the till's queue).
  using Detour = std::function<std::vector<engine::Vec3>(engine::Vec3 from, engine::Vec3 to)>;
  void SetDetour(Detour detour) { detour_ = std::move(detour); }
  // Looks at the object and waits until the crosshair has found it.
  bool Aim(engine::GameObject& target, std::string& error);
  // What the crosshair rests on now, null when nothing.
  engine::GameObject* Aimed() const;

  // Taps the object where it shows on screen, as a finger on the look pad does; the press goes
  // on to the scene's tap targets. Fails when the object is not in view, is hidden behind
  // another object of its layer, or a widget covers it.
  bool TapInScene(engine::GameObject& target, std::string& error);
  // The same press, held for the given seconds (a stand is picked up so).
  bool HoldInScene(engine::GameObject& target, float seconds, std::string& error);

  // Where looking at or tapping an object aims: the centre of its own collider (a solid one
  // first), else the middle of its renderers' bounds, else its position.
  static engine::Vec3 AimPoint(const engine::GameObject& target);

 private:
  bool Walk(engine::GameObject& target, float stopDistance, std::string& error);
  bool PressInScene(engine::GameObject& target, int frames, const char* press, std::string& error);
  engine::World& world_;
  engine::UiDriver& driver_;
  float frame_;
  engine::Handle<engine::GameObject> marker_;    // an empty object at the point walked to
  engine::Handle<engine::GameObject> waypoint_;  // and one at the detour's point
  Detour detour_;
};

}  // namespace sim
