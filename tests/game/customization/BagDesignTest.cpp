/*
 * Checks that what is stored or typed for the shop's bag comes out usable: a bad index falls back
 * to the first entry, and a name loses control characters, broken UTF-8 and whatever does not fit.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/customization/BagDesign.h"
#include "tests/support/TestWorld.h"

namespace {

using game::BagDesign;

// With 8 entries, 7 is the last valid index and 8 the first that falls back to 0.
TEST(BagDesign, AStoredIndexOutsideItsListReadsAsTheFirst) {
  const struct {
    int stored;
    int read;
  } cases[] = {{0, 0}, {7, 7}, {8, 0}, {-1, 0}, {1000000, 0}};
  for (const auto& c : cases) EXPECT_EQ(BagDesign::SafeIndex(c.stored, 8, "colour"), c.read) << c.stored;
}

// The limit counts characters, not bytes: 14 Chinese characters of three bytes each make 42 bytes
// and still fit.
TEST(BagDesign, TheTextIsWhatFitsOnTheBagInWholeCharacters) {
  const struct {
    std::string typed;
    std::string printed;
  } cases[] = {
      {"Mira's", "Mira's"},
      {"Line\nbreak\ttab\x7f", "Linebreaktab"},
      {"An extremely long shop name", "An extremely l"},        // 14 characters
      {"店店店店店店店店店店店店店店店店", "店店店店店店店店店店店店店店"},  // cut between, never inside, a character
      {"متجر ميرا", "متجر ميرا"},
      {"caf\xc3", "caf"},                       // a sequence cut short is dropped
      {"\xc2\x85next", "next"},                 // a C1 control
      {"\x80stray", "stray"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BagDesign::BagText(c.typed), c.printed) << c.typed;
}

}  // namespace
