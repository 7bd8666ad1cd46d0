#pragma once
// What the till tells the player: its sounds, and the refusal of a wrongly entered amount.
#include "engine/audio/AudioClip.h"
#include "game/settings/SFX.h"

namespace game {

// Plays one of the sound player's clips; silent when the scene has no sound player.
inline void PlaySfx(engine::AudioClipRef SFX::*clip) {
  if (SFX* sfx = SFX::ins.get()) sfx->Play(sfx->*clip);
}

// "金额输入错误！" on the instruction line, with the warning sound.
void RefuseAmount();

}  // namespace game
