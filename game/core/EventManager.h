#pragma once
#include "engine/core/Event.h"

namespace game {

// The second hub: the interface language changed, and every language-bound text re-reads itself.
class EventManager {
 public:
  EventManager() = delete;
  inline static constinit engine::Event<> UpdateText;
  static void DoFireUpdateLanguageText() { UpdateText.Raise(); }
};

}  // namespace game
