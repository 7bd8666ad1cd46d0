#include "game/checkout/TillFeedback.h"

#include "game/core/events/PlayerEvents.h"

namespace game {

void RefuseAmount() {
  EventsManager::DOFireUpdateInstruction("金额输入错误！");
  EventsManager::DOFireEnableInstruction(true);
  PlaySfx(&SFX::warn_clip);
}

}  // namespace game
