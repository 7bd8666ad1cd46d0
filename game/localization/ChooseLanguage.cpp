/*
 * Stores the language before firing the event, so listeners re-read in the new one.
 */
#include "game/localization/ChooseLanguage.h"

#include "game/core/DB.h"
#include "game/core/EventManager.h"

namespace game {

void ChooseLanguage(Languages language) {
  DB::SetLanguageID(static_cast<int>(language));
  EventManager::DoFireUpdateLanguageText();
}

}  // namespace game
