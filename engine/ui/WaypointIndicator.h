#pragma once
// An on-screen marker pointing at an object (the tutorial's next step, a counter to serve):
// the front end projects the target and draws the marker and its counter text, clamped to the
// screen's edge when the target is off screen. Registered while shown, so drawing never searches.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class GameObject;
class WaypointSystem;

class WaypointIndicator : public Component {
 public:
  Handle<GameObject> target;  // this object when unset
  Vec3 offset{0, 1, 0};       // from the target's position, world units
  std::string counterText;
  Color color = Color::Hex(0xFFD447);
  bool hideWhenReached = true;  // off for a marker that must stay while the player uses the target

  void OnEnable() override;
  void OnDisable() override;
  bool shown() const { return isActiveAndEnabled(); }
  void SetShown(bool shown) { SetEnabled(shown); }
  // Where the marker points, in world space.
  Vec3 targetPosition() const;
};

// Shows the markers: while it is on they are drawn, projected through its camera, except one
// the player already stands by (unless the marker asks to stay).
class WaypointSystem : public Component {
 public:
  static constexpr float kReachedDistance = 1.5f;  // metres, along the floor

  Handle<Camera> camera;
  Handle<GameObject> player;

  void OnEnable() override;
  void OnDisable() override;
  bool Shows(const WaypointIndicator& marker) const;
};

// Every shown indicator of a World and the system that draws them, for the front end.
class WaypointList {
 public:
  const std::vector<WaypointIndicator*>& items() const { return items_; }
  void Add(WaypointIndicator& w) { items_.push_back(&w); }
  void Remove(WaypointIndicator& w) { std::erase(items_, &w); }
  // Null while no system is on: nothing is drawn.
  const WaypointSystem* system() const { return system_.get(); }
  void SetSystem(WaypointSystem* system) { system_.Reset(system); }

 private:
  std::vector<WaypointIndicator*> items_;
  Handle<WaypointSystem> system_;
};

}  // namespace engine
