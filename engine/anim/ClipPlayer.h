#pragma once
// Plays named clips on an object that has no Animator (a box lid's "Open" and "Close", a sign):
// one clip at a time, in game time, moving the clip's tracks and firing its events.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  void AddClip(ClipRef clip);
  ClipRef GetClip(std::string_view name) const;
  // Plays the clip from its start; false (and nothing changes) when there is no such clip.
  bool Play(std::string_view name);
  void Stop();
  // Playing until a clip that does not loop reaches its end.
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }
  // The clip played last (playing or finished), or null.
  const AnimationClip* current() const { return current_.get(); }
  float time() const { return static_cast<float>(time_); }

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float dt);

 private:
  std::vector<ClipRef> clips_;
  ClipRef current_;
  const AnimationClip* playing_ = nullptr;
  double time_ = 0;
  bool fresh_ = false;
  std::uint64_t serial_ = 0;
  TrackBinding tracks_;
};

}  // namespace engine
