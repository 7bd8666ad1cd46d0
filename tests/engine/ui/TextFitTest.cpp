#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::FitText;
using engine::ParseRichText;
using engine::TextFitRequest;
using engine::TextMetrics;

// A proportional stand-in for a real font: every character 0.6 em wide, lines 1.25 em apart.
TextMetrics Font() {
  TextMetrics m;
  m.width = [](std::string_view utf8, float size) { return static_cast<float>(utf8.size()) * 0.6f * size; };
  m.lineHeight = 1.25f;
  return m;
}

std::vector<std::string> Lines(const std::vector<engine::TextRun>& runs, const engine::FittedText& fitted) {
  std::vector<std::string> out;
  for (const engine::TextLine& line : fitted.lines) {
    std::string s;
    for (const auto& piece : line.pieces)
      s += runs[static_cast<size_t>(piece.run)].text.substr(piece.begin, piece.end - piece.begin);
    out.push_back(s);
  }
  return out;
}

TEST(TextFit, OnlyAWordTooLongForAnyLineIsMarkedCut) {
  const auto runs = ParseRichText("Crouch now");
  for (const engine::TextLine& line : engine::WrapText(runs, 10, 40, Font().width))
    EXPECT_FALSE(line.splitsWord) << "breaks at spaces";
  const auto cut = engine::WrapText(runs, 10, 30, Font().width);  // "Crouch" is 36 wide
  ASSERT_GE(cut.size(), 2u);
  EXPECT_TRUE(cut[0].splitsWord);
  for (const engine::TextLine& line : engine::WrapText(ParseRichText("一二三四五"), 10, 30))
    EXPECT_FALSE(line.splitsWord) << "wide characters break anywhere";
}

TEST(TextFit, BestFitShrinksUntilEveryWordAndLineFits) {
  struct Case {
    const char* text;
    TextFitRequest request;
    float expectedSize;
    std::vector<std::string> lines;
    bool overflows;
  };
  const Case cases[] = {
      // Fits as it is: keeps its size.
      {"Jump", {36, 14, true, {170, 170}}, 36, {"Jump"}, false},
      // One word wider than the button: the largest half step at which it is whole.
      {"Crouch", {36, 14, true, {120, 120}}, 33, {"Crouch"}, false},
      // Too many lines for the height: smaller until they fit.
      {"The day is over end it", {40, 10, true, {200, 100}}, 30, {"The day is", "over end it"}, false},
      // Without best fit the word is cut and reported.
      {"Crouch", {36, 0, true, {120, 120}}, 36, {"Crouc", "h"}, true},
      // Not even the minimum fits: the minimum, reported.
      {"Crouch", {36, 34, true, {120, 120}}, 34, {"Crouc", "h"}, true},
      // A label that does not wrap must fit its width on its line.
      {"50.00 cash", {40, 20, false, {150, 60}}, 25, {"50.00 cash"}, false},
  };
  for (const Case& c : cases) {
    const auto runs = ParseRichText(c.text);
    const engine::FittedText fitted = FitText(runs, c.request, Font());
    EXPECT_FLOAT_EQ(fitted.fontSize, c.expectedSize) << c.text;
    EXPECT_EQ(Lines(runs, fitted), c.lines) << c.text;
    EXPECT_EQ(fitted.overflows, c.overflows) << c.text;
  }
}

TEST(TextFit, RunsOfTheirOwnSizeShrinkWithTheLabel) {
  const auto runs = ParseRichText("<size=72>Big</size> word");
  const engine::FittedText fitted = FitText(runs, {36, 12, true, {100, 100}}, Font());
  EXPECT_LT(fitted.fontSize, 36);
  EXPECT_FALSE(fitted.overflows);
  for (const engine::TextLine& line : fitted.lines) EXPECT_LE(line.width, 100);
}

class TextFitLabel : public testing_support::UiFixture {};

// The label keeps its fit until something it depends on changes, and fits by the UI's metrics.
TEST_F(TextFitLabel, RedoesItsFitOnlyWhenItsInputsChange) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::GameObject* o = engine::NewUiObject("Label", &canvas->transform());
  o->GetComponent<engine::RectTransform>()->AnchorAt({0.5f, 0.5f}, {120, 120});
  auto* label = o->AddComponent<engine::Text>();
  label->bestFit = true;
  label->SetText("Crouch");
  ui().UpdateLayout();
  const auto fitOf = [&] { return label->Fit(ui().textMetrics(), ui().textMetricsRevision()); };
  EXPECT_FLOAT_EQ(fitOf().fontSize, 36) << "the approximation thinks half an em a letter";
  const std::uint64_t first = label->fitRevision();
  fitOf();
  EXPECT_EQ(label->fitRevision(), first);

  ui().SetTextMetrics(Font());
  EXPECT_FLOAT_EQ(fitOf().fontSize, 33);
  EXPECT_NE(label->fitRevision(), first);
  const std::uint64_t second = label->fitRevision();
  label->SetText("Crouch");
  fitOf();
  EXPECT_EQ(label->fitRevision(), second) << "the same text";
  label->SetText("Run");
  EXPECT_FLOAT_EQ(fitOf().fontSize, 36);
  o->GetComponent<engine::RectTransform>()->sizeDelta = {40, 40};
  ui().UpdateLayout();
  EXPECT_LT(fitOf().fontSize, 36) << "a smaller box";
}

}  // namespace
