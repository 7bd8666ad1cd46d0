/*
 * Moves objects along a clip's keyframed tracks. Bind looks up each track's object once, and Apply
 * then samples the tracks at a given time and writes the values to the objects' local transforms.
 * Bind must come first, as Apply does nothing without a clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Vec3 TransformTrack::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (time <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.time - a.time;
      // Keys at 1 s and 3 s sampled at 1.5 s give a quarter of the way. Two keys at one time would
      // divide by zero, so the later value is taken.
      return span > 0 ? Lerp(a.value, b.value, (time - a.time) / span) : b.value;
    }
  return keys.back().value;
}

void TrackBinding::Bind(ClipRef clip, Transform& root) {
  clip_ = std::move(clip);
  targets_.clear();
  if (!clip_) return;
  const AnimationClip* c = clip_.get();
  for (const TransformTrack& track : c->tracks) {
    Transform* t = track.path.empty() ? &root : root.Find(track.path);
    if (!t)
      Log::Warning("Clip \"{}\" animates \"{}\", which \"{}\" does not have", c->name, track.path,
                   root.gameObject().name);
    // A missing object still takes a slot, because Apply pairs targets and tracks by index.
    targets_.emplace_back(t ? &t->gameObject() : nullptr);
  }
}

void TrackBinding::Apply(double time) const {
  if (!clip_ || targets_.empty()) return;
  const double length = clip_->length;
  const float at =
      static_cast<float>(clip_->loop && length > 0 ? std::fmod(time, length) : std::min(time, length));
  for (size_t i = 0; i < targets_.size(); ++i) {
    GameObject* target = targets_[i].get();
    if (!target) continue;
    const TransformTrack& track = clip_->tracks[i];
    const Vec3 v = track.Sample(at);
    Transform& t = target->transform();
    switch (track.property) {
      case TransformTrack::Property::Position: t.SetLocalPosition(v); break;
      case TransformTrack::Property::Rotation: t.SetLocalEulerAngles(v); break;
      case TransformTrack::Property::Scale: t.SetLocalScale(v); break;
    }
  }
}

}  // namespace engine
