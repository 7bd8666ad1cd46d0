/*
 * Feeds each text to engine::ParseFloat and to std::from_chars, as float and as double, and
 * compares both the verdict and the value.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/ParseFloat.h"

namespace {

// The standard library's reader is the reference: ours must take and give exactly what it does.
template <class T>
void ExpectSameAsFromChars(const std::string& text) {
  // Both start from 7, so a value written in spite of a refusal shows up.
  T expected = 7, ours = 7;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, expected, std::chars_format::general);
  // from_chars also succeeds on a mere prefix: "12.5.1" gives 12.5 and stops at the second point.
  // Only a text read to its end counts as taken.
  const bool standardTakes = ec == std::errc() && ptr == end;
  ASSERT_EQ(engine::ParseFloat(text, ours), standardTakes) << '"' << text << '"';
  if (!standardTakes) {
    EXPECT_EQ(ours, T{7}) << "a refused text leaves the value alone: \"" << text << '"';
  } else if (std::isnan(expected)) {
    // NaN is unequal even to itself, so it needs its own check.
    EXPECT_TRUE(std::isnan(ours)) << text;
  } else {
    EXPECT_EQ(ours, expected) << '"' << text << '"';
  }
}

TEST(ParseFloat, ReadsWholeTextsAsFromCharsDoes) {
  const char* texts[] = {
      "0",       "12.5",   "-3",     ".5",    "5.",       "1e3",    "1.25E-2", "0.1",  "16777217",
      "3.4e38",  "1e39",   "-1e39",  "inf",   "-inf",     "nan",    "",        "+1",   " 1",
      "1 ",      "1,5",    "0x10",   "1e",    "--1",      "abc",    "12.5.1",  "1e+2", "9.99",
      "123456789012345678901234567890", "0.000000000000000000000000000000000000000000001", "1e-50", "1e-400", "1e400"};
  for (const char* text : texts) {
    // The type matters: 1e39 overflows a float but fits a double.
    ExpectSameAsFromChars<float>(text);
    ExpectSameAsFromChars<double>(text);
  }
}

}  // namespace
