#pragma once
// Reads a whole text as a floating-point number, as std::from_chars does in its general format:
// an optional '-', digits with an optional point and exponent, or "inf" and "nan"; no '+', spaces
// or hexadecimal. Ours because not every standard library the game is built with has from_chars
// for floating point yet.
#include <string_view>

namespace engine {

// False (and `value` untouched) unless all of `text` is one such number within the type's range.
bool ParseFloat(std::string_view text, float& value);
bool ParseFloat(std::string_view text, double& value);

}  // namespace engine
