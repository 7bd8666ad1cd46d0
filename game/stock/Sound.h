#pragma once
// Plays one of the sound-effect player's clips, when the scene has the player.
#include "game/settings/SFX.h"

namespace game {

inline void PlayClip(engine::AudioClipRef SFX::*clip) {
  if (SFX* sfx = SFX::ins.get()) sfx->Play(sfx->*clip);
}

}  // namespace game
