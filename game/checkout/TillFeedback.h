#pragma once
// What the till tells the player: its sounds, and the refusal of a wrongly entered amount.
#include "game/settings/SFX.h"

namespace game {

// "金额输入错误！" on the instruction line, with the warning sound.
void RefuseAmount();

}  // namespace game
