/*
 * Writes an amount as the shortest text of its cent-rounded value.
 */
#include "game/purchasing/PriceText.h"

#include <fmt/format.h>

#include "game/checkout/Money.h"

namespace game {

// Adding 0.0f turns a rounded -0.0 into 0.0, so "-0" is not shown.
std::string FormatPrice(float value) { return fmt::format("{}", RoundMoney(value) + 0.0f); }

}  // namespace game
