#pragma once
// The thought and chat bubble above a customer's head.
#include <memory>

#include "game/core/TextTables.h"

namespace engine {
class GameObject;
}

namespace content {

struct BubbleTexts {
  std::shared_ptr<const game::LanguageDataSO> thoughts;
  std::shared_ptr<const game::LanguageDataSO> chat;
  int chatSentences = 0;
};

// Adds the bubble as a child at `height` above the customer's feet.
void AddBubble(engine::GameObject& customer, float height, const BubbleTexts& texts);

}  // namespace content
