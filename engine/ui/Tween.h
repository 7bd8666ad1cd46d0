#pragma once
// Tweens: a scale, an anchored position or any float moved to a target over a time with an
// easing curve, then an optional completion call; and delayed calls. They run in game time
// (so game speed 1.5 finishes them sooner) unless set to real time, start advancing in the
// frame after they were made (as timed routines do), capture their start value when their
// delay is over, and end silently when the object they belong to is destroyed.
//
//   Tweens::Scale(row->transform(), {1.2f, 1.2f, 1.2f}, 0.35f).SetEase(Ease::OutBack).SetDelay(0.5f)
//       .OnComplete([this] { ... });
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class RectTransform;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack };
// The eased fraction for a fraction of the time, 0..1 (the back curves overshoot it).
float EaseValue(Ease ease, float t);

using TweenId = std::uint64_t;

// Refers to a running tween for setting it up or stopping it; harmless once the tween is over.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : id_(id) {}
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetRealTime(bool realTime = true);
  Tween& OnComplete(std::function<void()> fn);
  // Stops it where it is; with complete, jumps to the end value and makes the completion call.
  void Kill(bool complete = false);
  bool active() const;
  TweenId id() const { return id_; }

 private:
  TweenId id_ = 0;
};

struct Tweens {
  static Tween Scale(Transform& target, Vec3 to, float duration);
  static Tween AnchorPos(RectTransform& target, Vec2 to, float duration);
  static Tween AnchorPosY(RectTransform& target, float y, float duration);
  // Calls setter with values from `from` to `to`; it belongs to the owner's object.
  static Tween Value(GameObject& owner, float from, float to, float duration,
                     std::function<void(float)> setter);
  static Tween DelayedCall(GameObject& owner, float seconds, std::function<void()> fn);
  // Stops every tween of the object; returns how many.
  static int Kill(GameObject& target, bool complete = false);
};

class TweenSystem : public WorldSystem {
 public:
  enum class Kind { Scale, AnchorPos, AnchorPosY, Value, Call };
  struct Record {
    TweenId id = 0;
    Kind kind = Kind::Call;
    Handle<GameObject> owner;
    Handle<RectTransform> rect;
    Vec3 from, to;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool started = false;
    bool done = false;
    std::uint64_t createdFrame = 0;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
  };

  TweenId Add(Record record);
  Record* Find(TweenId id);
  void Finish(Record& r, bool complete);
  std::vector<TweenId> RunningOf(const GameObject& target) const;
  int running() const;

  void Update(float dt) override;

 private:
  void Start(Record& r);
  void Apply(Record& r, float eased);
  std::vector<Record> records_;
  TweenId lastId_ = 0;
};

}  // namespace engine
