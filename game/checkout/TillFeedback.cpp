/*
 * Sets the translated wrong-amount text before switching the instruction line on, then plays the
 * warning sound.
 */
#include "game/checkout/TillFeedback.h"

#include "game/core/events/PlayerEvents.h"
#include "game/core/TextTables.h"

namespace game {

void RefuseAmount() {
  EventsManager::DOFireUpdateInstruction(Tr("Wrong amount entered!"));
  EventsManager::DOFireEnableInstruction(true);
  PlaySfx(&SFX::warn_clip);
}

}  // namespace game
