#pragma once
// How the shop screen writes prices: tiles in general number form ("16.5", "40"), the cart and
// the panels' totals with two decimals.
#include <string>

namespace game {

// General number form of the amount rounded to cents, without float noise ("16.5", not "16.499998").
std::string FormatPrice(float value);

}  // namespace game
