/*
 * Writes the required level into a label and colours it by comparing that level with the current
 * one.
 */
#include "game/purchasing/StoreLevelGate.h"

#include <fmt/format.h>

#include "game/core/DB.h"
#include "game/core/LanguageUpdater.h"

namespace game {

namespace {
constexpr engine::Color kReached = engine::Color::Hex(0x66BB6A);
constexpr engine::Color kNotReached = engine::Color::Hex(0xEF5350);
}  // namespace

void ShowStoreLevelGate(const engine::Handle<engine::Text>& label, int requiredLevel) {
  if (!label) return;
  SetTranslatedText(*label, "Required store level: {0}", {std::to_string(requiredLevel)});
  // Reaching the level exactly counts. The colour is chosen at the call, so a later level change
  // shows after the next call.
  label->color = DB::StoreLevel() >= requiredLevel ? kReached : kNotReached;
}

}  // namespace game
