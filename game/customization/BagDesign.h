#pragma once
// The shop's bag design as the game state keeps it (colour, sticker, text and text colour), read
// back safely: a stored index outside its list (a damaged or an older store) reads as 0, and the
// text is only what fits on a bag.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

struct BagDesign {
  // What fits on the front of a bag at its type size.
  static constexpr std::size_t kMaxTextCharacters = 14;

  // id when it is a position in a list of `count`; otherwise 0, with a log line naming `what`.
  static int SafeIndex(int id, std::size_t count, std::string_view what);
  // The text without control characters, cut after kMaxTextCharacters whole characters.
  static std::string BagText(std::string_view text);
};

}  // namespace game
