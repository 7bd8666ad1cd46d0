/*
 * Rounds, prints, reads and compares money held as floats. Printing goes through the rounding, so
 * a shown amount follows the same halves-to-even rule as one a caller has rounded. Reading does
 * not round: a typed 1.239 comes back as parsed, and a caller that wants cents has to round it.
 */
#include "game/checkout/Money.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ParseFloat.h"

namespace game {

float RoundMoney(float value) {
  if (!std::isfinite(value)) return value;
  // Scaled in double so that the float's own value decides, as a decimal reader sees it.
  const double scaled = static_cast<double>(value) * 100.0;
  // Flooring serves negatives too: -0.125 gives -12.5, floor -13 and rest 0.5, and as -13 is odd
  // it moves up to -12, the even neighbour.
  double whole = std::floor(scaled);
  const double rest = scaled - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<float>(whole / 100.0);
}

std::string FormatMoney(float value) {
  const float rounded = RoundMoney(value);
  // Negative zero compares equal to 0, so it is swapped here for the positive one, which prints
  // without a minus.
  return fmt::format("{:.2f}", rounded == 0.0f ? 0.0f : rounded);
}

bool ParseAmount(std::string_view text, float& value) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The parser would take these as words; an amount is digits only.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
    return false;
  float parsed = 0;
  if (!engine::ParseFloat(text, parsed) || !std::isfinite(parsed)) return false;
  value = negative ? -parsed : parsed;
  return true;
}

bool ApproximatelyEqual(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

}  // namespace game
