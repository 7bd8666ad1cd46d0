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

class GameObject;

class WaypointIndicator : public Component {
 public:
  Handle<GameObject> target;  // this object when unset
  Vec3 offset{0, 1, 0};       // from the target's position, world units
  std::string counterText;
  Color color = Color::Hex(0xFFD447);

  void OnEnable() override;
  void OnDisable() override;
  bool shown() const { return isActiveAndEnabled(); }
  void SetShown(bool shown) { SetEnabled(shown); }
  // Where the marker points, in world space.
  Vec3 targetPosition() const;
};

// Every shown indicator of a World, for the front end.
class WaypointList {
 public:
  const std::vector<WaypointIndicator*>& items() const { return items_; }
  void Add(WaypointIndicator& w) { items_.push_back(&w); }
  void Remove(WaypointIndicator& w) { std::erase(items_, &w); }

 private:
  std::vector<WaypointIndicator*> items_;
};

}  // namespace engine
