#pragma once
// The thought and chat bubble above a customer's head.
#include <memory>

#include "game/customers/NumberedTexts.h"

namespace engine {
class GameObject;
}

namespace content {

struct BubbleTexts {
  std::shared_ptr<const game::NumberedTexts> thoughts;
  std::shared_ptr<const game::NumberedTexts> chat;
  int chatSentences = 0;
};

// Adds the bubble as a child at `height` above the customer's feet.
void AddBubble(engine::GameObject& customer, float height, const BubbleTexts& texts);

}  // namespace content
