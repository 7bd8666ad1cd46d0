/*
 * Makes stored design values fit for use. An index is checked against the size of its list, and
 * text is walked one UTF-8 character at a time, so that the limit counts characters and not bytes.
 */
#include "game/customization/BagDesign.h"

#include "engine/core/Log.h"

namespace game {

int BagDesign::SafeIndex(int id, std::size_t count, std::string_view what) {
  if (id >= 0 && static_cast<std::size_t>(id) < count) return id;
  if (count > 0) engine::Log::Warning("Bag design: stored {} {} is not one of the {}; using the first", what, id, count);
  return 0;
}

std::string BagDesign::BagText(std::string_view text) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size() && characters < kMaxTextCharacters;) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes, while 0x80
    // matches no pattern and gives 0.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte or a sequence cut short is not a character: skip the byte.
    bool whole = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!whole) {
      ++i;
      continue;
    }
    // U+0080 to U+009F are control characters too, encoded as 0xC2 and a second byte below 0xA0.
    // That byte exists here because the sequence is whole. Dropped controls do not count toward
    // the limit.
    const bool control = lead < 0x20 || lead == 0x7F || (lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
    if (!control) {
      out.append(text.substr(i, length));
      ++characters;
    }
    i += length;
  }
  return out;
}

}  // namespace game
