/*
 * Pins down the money helpers that turn floats into amounts: rounding, formatting, parsing and
 * comparing. Each test is a table or a few direct calls with no shared state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/checkout/Money.h"

namespace {

using game::ApproximatelyEqual;
using game::FormatMoney;
using game::ParseAmount;
using game::RoundMoney;

// 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 hundredths go to the even 12,
// and 37.5 to the even 38. The exact comparison demands the float nearest the decimal, so 0.1f +
// 0.2f must give 0.3f.
TEST(Money, RoundsToTwoDecimalsWithHalvesToEven) {
  struct Case {
    float in, out;
  } cases[] = {
      {12.3f, 12.3f},      {0.125f, 0.12f},       {0.375f, 0.38f},   {-0.125f, -0.12f},
      {2.5f, 2.5f},        {1.005f, 1.0f},  // the float lies just below the half
      {0.1f + 0.2f, 0.3f}, {13.0f - 12.3f, 0.7f}, {99.999f, 100.0f}, {0.0f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundMoney(c.in), c.out) << c.in;
  EXPECT_TRUE(std::isinf(RoundMoney(std::numeric_limits<float>::infinity())));
}

TEST(Money, ShowsTwoDecimals) {
  EXPECT_EQ(FormatMoney(50), "50.00");
  EXPECT_EQ(FormatMoney(12.3f), "12.30");
  EXPECT_EQ(FormatMoney(0.125f), "0.12");
  EXPECT_EQ(FormatMoney(-0.001f), "0.00") << "no negative zero";
  EXPECT_EQ(FormatMoney(-7.7f), "-7.70");
}

TEST(Money, ReadsOnlyNumbersInTheInvariantFormat) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  } cases[] = {
      {"12.3", true, 12.3f},   {"12", true, 12},
      {"012.30", true, 12.3f}, {".5", true, 0.5f},
      {"12.", true, 12},       {"+5", true, 5},
      {"-2.5", true, -2.5f},   {"1e2", true, 100},
      {" 7 ", true, 7},        {"", false, 0},
      {".", false, 0},         {"-", false, 0},
      {"1.2.3", false, 0},     {"12,3", false, 0},
      {"abc", false, 0},       {"12a", false, 0},
      {"nan", false, 0},       {"inf", false, 0},
      {"1e", false, 0},        {"+-1", false, 0},
      {"1e39", false, 0},      {"99999999999999999999999999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    // No accepted case yields -1, so finding it afterwards proves a refusal wrote nothing. 1e39 is
    // refused as it exceeds the largest float, about 3.4e38.
    float value = -1;
    EXPECT_EQ(ParseAmount(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : -1.0f) << '"' << c.text << "\" leaves the value alone when refused";
  }
}

TEST(Money, ApproximatelyEqualToleratesFloatNoiseOnly) {
  EXPECT_TRUE(ApproximatelyEqual(0, 0));
  // Floats near 1000 lie about 0.00006 apart, so these two differ by two steps, while a whole
  // hundredth must always count as different.
  EXPECT_TRUE(ApproximatelyEqual(1000.0f, 1000.0001f));
  EXPECT_FALSE(ApproximatelyEqual(0.7f, 0.71f));
  EXPECT_FALSE(ApproximatelyEqual(0, 0.01f));
}

}  // namespace
