#pragma once
// The lid of a box: plays its "Open" or "Close" clip as the caller has set animState. Opening a
// furniture box lets its stand come out.
#include <string_view>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Handle.h"
#include "game/core/Enums.h"

namespace game {

class OpenCloseAnimation : public engine::Component {
 public:
  static constexpr std::string_view kOpenClip = "Open";
  static constexpr std::string_view kCloseClip = "Close";

  engine::Handle<engine::ClipPlayer> anim;
  AnimState animState = AnimState::Close;

  void PlayAnimation();
  void Play(std::string_view animationName);
};

}  // namespace game
