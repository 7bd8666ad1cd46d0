#include "game/checkout/TillFeedback.h"

#include "game/core/EventsManager.h"

namespace game {

void RefuseAmount() {
  EventsManager::DOFireUpdateInstruction("金额输入错误！");
  EventsManager::DOFireEnableInstruction(true);
  PlaySfx(&SFX::warn_clip);
}

}  // namespace game
