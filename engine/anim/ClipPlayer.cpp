/*
 * Registers with the world's AnimationSystem while enabled and steps one clip at a time. Play
 * binds the tracks and poses them at time 0; Advance moves the time on, fires the events it
 * passed, then applies the tracks. Receivers may call back into the player, so each successful
 * Play raises serial_, which tells Advance whether its clip is still current.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

void ClipPlayer::OnEnable() { gameObject().world().System<AnimationSystem>().Add(*this); }
void ClipPlayer::OnDisable() { gameObject().world().System<AnimationSystem>().Remove(*this); }

void ClipPlayer::AddClip(ClipRef clip) {
  if (!clip) return;
  for (ClipRef& c : clips_)
    if (c->name == clip->name) {
      c = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

ClipRef ClipPlayer::GetClip(std::string_view name) const {
  for (const ClipRef& c : clips_)
    if (c->name == name) return c;
  return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
  ClipRef clip = GetClip(name);
  if (!clip) return false;
  current_ = std::move(clip);
  playing_ = current_.get();
  time_ = 0;
  fresh_ = true;
  ++serial_;
  tracks_.Bind(current_, transform());
  tracks_.Apply(0);
  return true;
}

void ClipPlayer::Stop() { playing_ = nullptr; }

void ClipPlayer::Advance(float dt) {
  if (!playing_) return;
  const ClipRef clip = current_;  // kept alive whatever the receivers do
  const double from = time_;
  time_ += dt;
  // A clip that does not loop is held at its end: with length 1, time 0.9 and dt 0.3, events and
  // tracks get 1, not 1.2.
  const double to = clip->loop ? time_ : std::min<double>(time_, clip->length);
  const std::uint64_t serial = serial_;
  ForEachEventBetween(*clip, from, to, fresh_, [&](const AnimationEvent& e) {
    ForEachAnimationReceiver(*this, [&](AnimationEventReceiver& r) { r.OnAnimationEvent(e.function); });
    return isActiveAndEnabled() && serial_ == serial;
  });
  // That Play has already reset time_ and fresh_ and bound the new tracks; going on would clear
  // fresh_ and pose the new clip at the old clip's time.
  if (serial_ != serial) return;  // a receiver started another clip
  fresh_ = false;
  tracks_.Apply(to);
  if (!clip->loop && time_ >= clip->length) playing_ = nullptr;
}

}  // namespace engine
