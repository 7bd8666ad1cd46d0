#pragma once
// Money as the till handles it: single-precision amounts rounded to two decimals with halves
// going to the even neighbour, shown with two decimals, and typed amounts read in the invariant
// number format.
#include <string>
#include <string_view>

namespace game {

// Two decimals, halves to even (0.125 -> 0.12, 0.375 -> 0.38). Non-finite values pass unchanged.
float RoundMoney(float value);
// "{0:F2}": 50 -> "50.00". Never shows a negative zero.
std::string FormatMoney(float value);
// Reads an amount written with a point as decimal separator, an optional sign and an optional
// exponent, with nothing else around it but spaces. Empty text, anything else and amounts too
// large for a float are refused (false, value untouched).
bool ParseAmount(std::string_view text, float& value);
// Equal up to float noise: the difference is below the larger of a millionth of the larger
// magnitude and eight times the smallest positive float, so two zeros are equal.
bool ApproximatelyEqual(float a, float b);

}  // namespace game
