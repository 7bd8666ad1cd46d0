/*
 * Animates scales, anchored positions and custom values over time, and runs delayed calls. The
 * makers fill a record and add it to the current world's system; a handle looks its record up by
 * id on each call, so it does nothing once the tween has ended. Update takes each record through
 * its delay, captures the start value, applies eased progress and ends in Finish. Ended records
 * are only marked done and are erased at the end of Update, which keeps indices steady while
 * callbacks add or kill tweens.
 */
#include "engine/ui/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kBack = 1.70158f;
TweenSystem& System() { return World::Current().System<TweenSystem>(); }
}  // namespace

float EaseValue(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // Two parabolas meeting at one half: 0.25 gives 0.125 and 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    // Dips below 0 before rising: at 0.5 it is about 0.338 - 0.425 = -0.088.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      // The mirror image of InBack, passing 1 before settling on it: about 1.088 at 0.5.
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
  }
  return t;
}

// ---- handle ----

Tween& Tween::SetEase(Ease ease) {
  if (auto* r = System().Find(id_)) r->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // Once started, the delay is used up and a new one would have no effect.
  if (auto* r = System().Find(id_); r && !r->started) r->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetRealTime(bool realTime) {
  if (auto* r = System().Find(id_)) r->realTime = realTime;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto* r = System().Find(id_)) r->onComplete = std::move(fn);
  return *this;
}
void Tween::Kill(bool complete) {
  if (auto* r = System().Find(id_)) System().Finish(*r, complete);
}
// A handle may outlive its world, and System() needs a current one, so that is checked first.
bool Tween::active() const { return World::HasCurrent() && System().Find(id_) != nullptr; }

// ---- makers ----

namespace {
TweenSystem::Record Make(TweenSystem::Kind kind, GameObject& owner, float duration) {
  TweenSystem::Record r;
  r.kind = kind;
  r.owner.Reset(&owner);
  r.duration = std::max(0.0f, duration);
  r.createdFrame = Time::frameCount();
  return r;
}
}  // namespace

Tween Tweens::Scale(Transform& target, Vec3 to, float duration) {
  auto r = Make(TweenSystem::Kind::Scale, target.gameObject(), duration);
  r.to = to;
  return Tween(System().Add(std::move(r)));
}

Tween Tweens::AnchorPos(RectTransform& target, Vec2 to, float duration) {
  auto r = Make(TweenSystem::Kind::AnchorPos, target.gameObject(), duration);
  r.rect.Reset(&target);
  r.to = {to.x, to.y, 0};
  return Tween(System().Add(std::move(r)));
}

Tween Tweens::AnchorPosY(RectTransform& target, float y, float duration) {
  auto r = Make(TweenSystem::Kind::AnchorPosY, target.gameObject(), duration);
  r.rect.Reset(&target);
  r.to = {0, y, 0};
  return Tween(System().Add(std::move(r)));
}

Tween Tweens::Value(GameObject& owner, float from, float to, float duration,
                    std::function<void(float)> setter) {
  auto r = Make(TweenSystem::Kind::Value, owner, duration);
  r.from = {from, 0, 0};
  r.to = {to, 0, 0};
  r.setter = std::move(setter);
  return Tween(System().Add(std::move(r)));
}

Tween Tweens::DelayedCall(GameObject& owner, float seconds, std::function<void()> fn) {
  // A delayed call is a tween of no length whose work sits in onComplete, so calling OnComplete on
  // its handle replaces fn.
  auto r = Make(TweenSystem::Kind::Call, owner, 0);
  r.delay = std::max(0.0f, seconds);
  r.onComplete = std::move(fn);
  return Tween(System().Add(std::move(r)));
}

int Tweens::Kill(GameObject& target, bool complete) {
  TweenSystem& s = System();
  // Completion calls may start new tweens: collect first.
  std::vector<TweenId> ids = s.RunningOf(target);
  int killed = 0;
  // Each id is looked up again, because a completion call may move the records or end another
  // tween on the list; one ended that way is not counted.
  for (TweenId id : ids)
    if (auto* r = s.Find(id)) {
      s.Finish(*r, complete);
      ++killed;
    }
  return killed;
}

// ---- system ----

TweenId TweenSystem::Add(Record record) {
  record.id = ++lastId_;
  records_.push_back(std::move(record));
  return lastId_;
}

TweenSystem::Record* TweenSystem::Find(TweenId id) {
  for (Record& r : records_)
    if (r.id == id && !r.done) return &r;
  return nullptr;
}

std::vector<TweenId> TweenSystem::RunningOf(const GameObject& target) const {
  std::vector<TweenId> ids;
  for (const Record& r : records_)
    if (!r.done && r.owner.get() == &target) ids.push_back(r.id);
  return ids;
}

int TweenSystem::running() const {
  int n = 0;
  for (const Record& r : records_) n += r.done ? 0 : 1;
  return n;
}

// Runs after the delay, so the tween sets out from where its target is by then. Scale needs a live
// owner, which both callers check.
void TweenSystem::Start(Record& r) {
  r.started = true;
  GameObject* owner = r.owner.get();
  switch (r.kind) {
    case Kind::Scale: r.from = owner->transform().localScale(); break;
    case Kind::AnchorPos:
    case Kind::AnchorPosY:
      if (RectTransform* rect = r.rect.get())
        r.from = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
      break;
    case Kind::Value:
    case Kind::Call: break;
  }
}

void TweenSystem::Apply(Record& r, float eased) {
  // Back easing takes eased outside 0 to 1, and the value follows: from 0 to 100, 1.088 gives
  // 108.8.
  const Vec3 v = r.from + (r.to - r.from) * eased;
  switch (r.kind) {
    case Kind::Scale:
      if (GameObject* owner = r.owner.get()) owner->transform().SetLocalScale(v);
      break;
    case Kind::AnchorPos:
      if (RectTransform* rect = r.rect.get()) rect->anchoredPosition = {v.x, v.y};
      break;
    case Kind::AnchorPosY:
      // Only y is written, leaving x free for other code or another tween.
      if (RectTransform* rect = r.rect.get()) rect->anchoredPosition.y = v.y;
      break;
    case Kind::Value:
      if (r.setter) r.setter(v.x);
      break;
    case Kind::Call: break;
  }
}

void TweenSystem::Finish(Record& r, bool complete) {
  if (r.done) return;
  // Marked before any callback runs, so Find no longer returns the record and a callback cannot
  // finish it twice.
  r.done = true;
  if (!complete || !r.owner) return;
  // Completing a tween still in its delay starts it here and jumps straight to its end value.
  if (!r.started) Start(r);
  Apply(r, 1);
  if (r.onComplete) {
    auto fn = std::move(r.onComplete);  // r may move when the call adds tweens
    fn();
  }
}

void TweenSystem::Update(float dt) {
  const std::uint64_t frame = Time::frameCount();
  const float realDt = Time::unscaledDeltaTime();
  // Goes by index and rereads the size, since callbacks may append records and reallocate the
  // vector. New ones carry this frame's number and are skipped until the next.
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& r = records_[i];
    if (r.done || r.createdFrame == frame) continue;
    const bool movesRect = r.kind == Kind::AnchorPos || r.kind == Kind::AnchorPosY;
    if (!r.owner || (movesRect && !r.rect)) {
      r.done = true;  // what it moved is gone
      continue;
    }
    float step = r.realTime ? realDt : dt;
    if (!r.started) {
      if (r.delay > step) {
        r.delay -= step;
        continue;
      }
      // Time left over from the delay counts: 0.05 of delay against a step of 0.08 starts the
      // tween with 0.03 elapsed.
      step -= r.delay;
      r.delay = 0;
      Start(r);
    }
    r.elapsed += step;
    // Also catches a duration of 0, which keeps the division below valid.
    if (r.elapsed >= r.duration) {
      Finish(r, true);
      continue;
    }
    Apply(r, EaseValue(r.ease, r.elapsed / r.duration));
  }
  std::erase_if(records_, [](const Record& r) { return r.done; });
}

}  // namespace engine
