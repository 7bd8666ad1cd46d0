#pragma once
// Switching the interface language: stored, then announced, so every fixed label and every text
// that listens re-reads itself at once.
#include "game/core/Languages.h"

namespace game {

void ChooseLanguage(Languages language);

}  // namespace game
