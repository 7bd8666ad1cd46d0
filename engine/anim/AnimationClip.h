#pragma once
// Animation data: a clip has a length, may loop, carries events at times into it (a lid that
// has finished opening, the moment a truck unloads) and optional keyframed tracks that move
// objects below the animated one (a lid's hinge, a door). Characters are posed by the front end
// from their Animator's parameters and states, so their clips usually carry no tracks.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

struct AnimationEvent {
  float time = 0;        // seconds into the clip
  std::string function;  // passed to the receivers on the animated object
};

struct TransformTrack {
  enum class Property { Position, Rotation, Scale };  // local values; rotation as Euler degrees
  struct Key {
    float time = 0;
    Vec3 value;
  };
  std::string path;  // below the animated object, "" for the object itself
  Property property = Property::Position;
  std::vector<Key> keys;  // in time order

  // The value at a time, held before the first key and after the last.
  Vec3 Sample(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;  // in time order
  std::vector<TransformTrack> tracks;
};

using ClipRef = std::shared_ptr<const AnimationClip>;

// A clip's tracks bound to the objects they move.
class TrackBinding {
 public:
  void Bind(ClipRef clip, Transform& root);
  // Poses the bound objects at a time into the clip (wrapped for a looping clip).
  void Apply(double time) const;

 private:
  ClipRef clip_;
  std::vector<Handle<GameObject>> targets_;  // one per track, null when the path is missing
};

// Calls `fire` for every event of the clip whose time lies in (from, to], or [from, to] when
// `includeFrom`, until it returns false; times are seconds since the state began and may span
// several loops.
template <class Fire>
void ForEachEventBetween(const AnimationClip& clip, double from, double to, bool includeFrom, Fire&& fire) {
  if (clip.events.empty() || to < from) return;
  const double length = clip.length > 0 ? clip.length : 0;
  const bool loops = clip.loop && length > 0;
  const long first = loops ? static_cast<long>(std::floor(from / length)) : 0;
  const long last = loops ? static_cast<long>(std::floor(to / length)) : 0;
  for (long cycle = first; cycle <= last; ++cycle)
    for (const AnimationEvent& e : clip.events) {
      const double at = static_cast<double>(cycle) * length + e.time;
      const bool after = includeFrom ? at >= from : at > from;
      if (after && at <= to && !fire(e)) return;  // fire returns false to stop
    }
}

}  // namespace engine
