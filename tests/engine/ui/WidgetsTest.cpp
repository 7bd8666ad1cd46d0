/*
 * Checks sliders, input fields and rich text by the values, events and text they give back. The
 * slider and field tests set a widget up on a canvas, then change it both from code and through
 * pointer or typed input, stepping a frame so that the input takes effect before the checks. Both
 * routes must obey the same limits and report through the same listeners. The rich text tests need
 * no canvas: markup is parsed into runs of one style, and those runs are wrapped into lines.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
using testing_support::UiFixture;

struct SliderCase {
  float min, max;
  bool whole;
  float set;
  float expected;
};

class SliderValues : public UiFixture, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValues, ClampedToTheRangeAndRounded) {
  const SliderCase& c = GetParam();
  auto* slider = engine::NewUiObject("Slider", nullptr)->AddComponent<engine::Slider>();
  slider->SetMaxValue(c.max);
  slider->SetMinValue(c.min);
  slider->SetWholeNumbers(c.whole);
  // Set last, so that the range and the rounding already in force are what shape the value.
  slider->SetValue(c.set);
  EXPECT_FLOAT_EQ(slider->value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderValues,
                         ::testing::Values(SliderCase{0, 1, false, 0.35f, 0.35f},   //
                                           SliderCase{0, 1, false, 1.7f, 1},        //
                                           SliderCase{0.01f, 12, false, 0, 0.01f},  //
                                           SliderCase{1, 5, true, 2.4f, 2},         //
                                           SliderCase{1, 5, true, 3.5f, 4},         // halves to even
                                           SliderCase{1, 5, true, 2.5f, 2},         //
                                           SliderCase{1, 5, true, 9, 5}));

TEST_F(UiFixture, SliderReportsChangesFromFingersAndCode) {
  engine::Transform& root = MakeCanvas("Canvas")->transform();
  engine::RectTransform* rect = MakeImage("Slider", root, {0.5f, 0.5f}, {1000, 40});
  auto* slider = rect->gameObject().AddComponent<engine::Slider>();
  auto* fill = &engine::RectOf(*engine::NewUiObject("Fill", &rect->transform()));
  slider->fillRect = fill;
  slider->SetMaxValue(10);
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  slider->SetValue(4);
  slider->SetValue(4);  // no change, no event
  slider->SetValueWithoutNotify(6);
  // Three calls leave one event: the second 4 changes nothing and the 6 is set silently.
  EXPECT_EQ(changes, std::vector<float>{4});
  // The fill follows the value even when listeners are not told: 6 of 10 puts its right anchor at
  // 0.6.
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.6f);

  // Narrowing the range moves the value with it, as a change.
  slider->SetMaxValue(5);
  // The 6 set silently no longer fits the range, so it drops to 5 and this time the listener hears
  // of it.
  EXPECT_EQ(changes, (std::vector<float>{4, 5}));

  // A press at a quarter of the track, then a drag to its far end and beyond.
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  changes.clear();
  // The track is 1000 wide around x = 960 and so starts at 460. The press lies 260 along it: 2.6
  // of 10, which rounds to 3. At exactly a quarter the value would be 2.5, a tie that goes to 2.
  ui().PointerDown(1, {460 + 260, 540});
  driver.Step();
  ui().PointerMove(1, {1700, 540});
  ui().PointerUp(1, {1700, 540});
  driver.Step();
  // The track ends at 1460, so the drag to 1700 is held at 10. The release at the same point adds
  // no further event.
  EXPECT_EQ(changes, (std::vector<float>{3, 10}));

  slider->interactable = false;
  // This point is on the track, 40 from its start, and would give 0 if the slider still took
  // input.
  driver.TapAt({500, 540});
  EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(UiFixture, InputFieldLimitsAndFiltersText) {
  engine::Transform& root = MakeCanvas("Canvas")->transform();
  engine::RectTransform* rect = MakeImage("Amount", root, {0.5f, 0.5f}, {300, 80});
  auto* field = rect->gameObject().AddComponent<engine::InputField>();
  auto* label = engine::NewUiObject("Text", &rect->transform())->AddComponent<engine::Text>();
  field->textComponent = label;
  field->contentType = engine::InputField::ContentType::DecimalNumber;
  field->characterLimit = 6;
  std::vector<std::string> changes;
  field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });

  // Typing reaches the field only once a tap has focused it.
  ui().TypeText("7");
  driver.Step();
  EXPECT_EQ(field->text(), "");
  driver.Tap("Canvas/Amount");
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(ui().focusedInput(), field);
  ui().TypeText("-12.5.3x");
  driver.Step();
  // The second point and the letter are dropped, and the six characters left just fill the limit.
  EXPECT_EQ(field->text(), "-12.53");
  ui().TypeText("9");  // over the limit
  ui().Backspace();
  driver.Step();
  // Had the 9 been let in, the backspace would have removed only that and left -12.53. Instead it
  // takes the 3.
  EXPECT_EQ(field->text(), "-12.5");
  EXPECT_EQ(label->text(), "-12.5");
  EXPECT_EQ(changes.back(), "-12.5");

  // A tap elsewhere ends the editing.
  driver.TapAt({10, 10});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "-12.5");

  // Code is held to the same rules; plain fields take any text up to the limit.
  field->SetText("1-2a3.4.5");
  // A minus is kept only at the front, so this one goes, along with the letter and the second
  // point.
  EXPECT_EQ(field->text(), "123.45");
  field->contentType = engine::InputField::ContentType::Standard;
  field->characterLimit = 3;
  field->SetText("日本語です");
  // The limit counts characters, not bytes: these three take nine bytes in UTF-8.
  EXPECT_EQ(field->text(), "日本語");
}

struct RichCase {
  const char* markup;
  std::string plain;
  size_t runs;
};

class RichTextParsing : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParsing, SplitsIntoRuns) {
  const RichCase& c = GetParam();
  auto runs = engine::ParseRichText(c.markup);
  EXPECT_EQ(engine::PlainText(runs), c.plain);
  EXPECT_EQ(runs.size(), c.runs);
}

// A new run starts where the style of the text changes, so five letters under nested tags make
// five runs, and empty markup makes none. Tags that are not understood stay in the text as they
// were written, while an opening tag that is never closed holds to the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParsing,
    ::testing::Values(RichCase{"plain", "plain", 1}, RichCase{"", "", 0},
                      RichCase{"<color=#D95C40>Tip:</color> Keep the racks full", "Tip: Keep the racks full",
                               2},
                      RichCase{"a<color=red>b<b>c</b>d</color>e", "abcde", 5},
                      RichCase{"<u>under</u>", "<u>under</u>", 1},        // unknown tags stay
                      RichCase{"5 < 6 and 7 > 2", "5 < 6 and 7 > 2", 1},  // not tags at all
                      RichCase{"a</color>b", "a</color>b", 1},            // closing without opening
                      RichCase{"<color=#zzzzzz>x</color>", "<color=#zzzzzz>x</color>", 1},
                      RichCase{"<color=#0F08>open to the end", "open to the end", 1},
                      RichCase{"<size=20>big</size><i>slanted</i>", "bigslanted", 2}));

TEST(RichText, RunsCarryTheirStyle) {
  auto runs = engine::ParseRichText("Total: <color=#FF0000><b>12.50</b></color><color=#0F08>!</color>");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_FALSE(runs[0].hasColor);
  // No text stands between the two opening tags, so colour and bold land on one run rather than
  // two.
  EXPECT_TRUE(runs[1].hasColor);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[1].color, engine::Color::Hex(0xff0000));
  EXPECT_EQ(runs[1].text, "12.50");
  // The short form doubles each digit: 0F08 reads as 00 FF 00 88, and 0x88 is 136, the alpha.
  EXPECT_EQ(runs[2].color, (engine::Color{0, 1, 0, 136 / 255.0f}));

  engine::Text text;
  text.SetText("<color=red>x</color>");
  EXPECT_EQ(text.plainText(), "x");
  // The text is not set again: the same string must now be shown with its tags.
  text.SetRichText(false);
  EXPECT_EQ(text.plainText(), "<color=red>x</color>");
}

TEST(RichText, WrapsAtSpacesWideCharactersAndNewlines) {
  auto lines_of = [](const char* markup, float width) {
    auto runs = engine::ParseRichText(markup);
    std::vector<std::string> out;
    // A line is a list of pieces, each a byte range within one run, so a line that crosses a
    // change of style has to be joined from several.
    for (const engine::TextLine& line : engine::WrapText(runs, 10, width)) {
      std::string s;
      for (const auto& piece : line.pieces)
        s += runs[static_cast<size_t>(piece.run)].text.substr(piece.begin, piece.end - piece.begin);
      out.push_back(s);
    }
    return out;
  };
  // Every narrow character is 5 wide at size 10, every wide one 10.
  EXPECT_EQ(lines_of("hello world again", 40), (std::vector<std::string>{"hello", "world", "again"}));
  EXPECT_EQ(lines_of("hello world again", 60), (std::vector<std::string>{"hello world", "again"}));
  EXPECT_EQ(lines_of("hello world again", 300), (std::vector<std::string>{"hello world again"}));
  // "ab cd" is 25 wide and fits in 28, though it spans two runs. The break then falls inside the
  // red run.
  EXPECT_EQ(lines_of("ab <color=red>cd ef</color>", 28), (std::vector<std::string>{"ab cd", "ef"}));
  // A word too long for the line is cut, and a piece exactly as wide as the line still fits.
  EXPECT_EQ(lines_of("abcdefghij", 25), (std::vector<std::string>{"abcde", "fghij"}));
  EXPECT_EQ(lines_of("一二三四五", 30), (std::vector<std::string>{"一二三", "四五"}));
  // A width of 0 means no wrapping: only the newline splits the text.
  EXPECT_EQ(lines_of("one\ntwo", 0), (std::vector<std::string>{"one", "two"}));
  // Empty markup has no runs, yet wrapping still gives one empty line.
  EXPECT_EQ(lines_of("", 50), (std::vector<std::string>{""}));
}

}  // namespace
