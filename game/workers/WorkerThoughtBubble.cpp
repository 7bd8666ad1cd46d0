/*
 * Passes the bubble's text to its world text and reads it back, with an empty view when none is
 * attached.
 */
#include "game/workers/WorkerThoughtBubble.h"

#include <string>

#include "engine/core/Wired.h"

namespace game {

void WorkerThoughtBubble::SetText(std::string_view value) {
  RETURN_IF_UNWIRED(text);
  text->SetText(std::string(value));
}

std::string_view WorkerThoughtBubble::Text() const { return text ? std::string_view(text->text()) : ""; }

}  // namespace game
