/*
 * Tests the text pipeline from UTF-8 bytes to glyph pixels: decoding, picking a font for each run,
 * shaping into positioned lines, and rasterising into an atlas. Most tests shape a string with one
 * shared font stack and inspect the glyphs' font, cluster and position. Others build their own
 * partial or empty stacks, or a tiny atlas, to reach the fallback paths. The shared stack needs
 * the Debian fonts installed, because expected fonts are looked up by file name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "frontend/text/FontStack.h"
#include "frontend/text/GlyphAtlas.h"
#include "frontend/text/TextShaper.h"

namespace frontend {
namespace {

class TextTest : public ::testing::Test {
 protected:
  // Built on first use and then shared by all tests, so font indices from FontNamed and from
  // shaped glyphs refer to the same stack.
  static FontStack& Fonts() {
    static FontStack fonts(FontStack::DebianSlots());
    return fonts;
  }
  // Gives the first font whose path contains the part, or -1. Callers check for -1 first where a
  // missing font should be reported as such.
  static int FontNamed(const std::string& part) {
    for (int i = 0; i < Fonts().fontCount(); ++i)
      if (Fonts().path(i).find(part) != std::string::npos) return i;
    return -1;
  }
  // Total ink of the line's glyphs once rasterised.
  static long Ink(const ShapedText& text, GlyphAtlas& atlas) {
    // Sums texel values, so a fully covered texel adds 255 and a glyph used twice counts twice.
    // Each glyph is read straight after its Get, before another Get can restart the atlas. The
    // size 32 matches the size the samples are shaped at.
    long ink = 0;
    for (const ShapedLine& line : text.lines)
      for (const ShapedGlyph& g : line.glyphs)
        if (const AtlasGlyph* a = atlas.Get(Fonts(), g.font, g.glyph, 32))
          for (int y = 0; y < a->height; ++y)
            for (int x = 0; x < a->width; ++x)
              ink += atlas.pixels()[static_cast<size_t>((a->y + y) * atlas.size() + a->x + x)];
    return ink;
  }
  TextShaper shaper{Fonts()};
};

struct Sample {
  const char* text;
  const char* font;  // part of the file name of the font expected to draw it
  // 0 leaves the count unchecked, for scripts whose marks and vowel signs make it differ from the
  // number of characters.
  size_t glyphs;
};

TEST_F(TextTest, EveryScriptFindsAFontWithRealGlyphs) {
  const Sample samples[] = {
      {"Price 12.50", "DejaVuSans", 11}, {"Рубашка", "DejaVuSans", 7}, {"男衬衫", "wqy", 3},
      {"金额输入错误！", "wqy", 7},      {"สวัสดี", "Thai", 0},          {"नमस्ते", "Devanagari", 0},
  };
  for (const Sample& s : samples) {
    const int expectedFont = FontNamed(s.font);
    ASSERT_GE(expectedFont, 0) << "no " << s.font << " font installed (scripts/setup.sh installs it)";
    const ShapedText shaped = shaper.Shape(s.text, 32);
    ASSERT_EQ(shaped.lines.size(), 1u);
    const auto& glyphs = shaped.lines[0].glyphs;
    if (s.glyphs) {
      EXPECT_EQ(glyphs.size(), s.glyphs) << s.text;
    }
    ASSERT_FALSE(glyphs.empty()) << s.text;
    for (const ShapedGlyph& g : glyphs) {
      // Glyph 0 is the font's missing-glyph entry, so finding the right font is not enough.
      EXPECT_NE(g.glyph, 0u) << s.text << ": a missing-glyph box";
      EXPECT_EQ(g.font, expectedFont) << s.text;
    }
    EXPECT_GT(shaped.lines[0].width, 10) << s.text;
    GlyphAtlas atlas(512);
    EXPECT_GT(Ink(shaped, atlas), 1000) << s.text;
  }
}

TEST_F(TextTest, MixedTextSwitchesFontsPerRun) {
  const ShapedText shaped = shaper.Shape("男衬衫 12.50", 32);
  const auto& g = shaped.lines.at(0).glyphs;
  // Three Chinese characters, a space and the five characters of "12.50".
  ASSERT_EQ(g.size(), 9u);
  EXPECT_EQ(g.front().font, FontNamed("wqy"));
  EXPECT_EQ(g.back().font, FontNamed("DejaVuSans"));
  for (size_t i = 1; i < g.size(); ++i) EXPECT_GT(g[i].x, g[i - 1].x) << "glyphs run left to right";
}

// Arabic reads right to left: its first letter is drawn rightmost, while numbers and Latin
// words keep their own order.
TEST_F(TextTest, RightToLeftTextIsOrderedForDisplay) {
  ASSERT_GE(FontNamed("Arabic"), 0);
  const ShapedText arabic = shaper.Shape("سعر", 32);
  const auto& a = arabic.lines.at(0).glyphs;
  ASSERT_EQ(a.size(), 3u);
  // Clusters count code points, not bytes: each of these letters takes two bytes in UTF-8, yet the
  // last one is 2 rather than 4.
  EXPECT_EQ(a.front().cluster, 2u);  // leftmost glyph is the last letter
  EXPECT_EQ(a.back().cluster, 0u);

  const ShapedText mixed = shaper.Shape("abc سعر", 32);
  const auto& m = mixed.lines.at(0).glyphs;
  ASSERT_GE(m.size(), 7u);
  EXPECT_EQ(m[0].cluster, 0u);  // "abc" first, in order
  EXPECT_EQ(m[2].cluster, 2u);
  EXPECT_EQ(m.back().cluster, 4u);  // then the Arabic word, its first letter on the right
}

TEST_F(TextTest, LinesSplitAtNewlines) {
  const ShapedText shaped = shaper.Shape("Box\n12 / 24\n", 24);
  // The newline at the end opens a third, empty line, and newlines themselves yield no glyphs.
  ASSERT_EQ(shaped.lines.size(), 3u);
  EXPECT_EQ(shaped.lines[0].glyphs.size(), 3u);
  EXPECT_EQ(shaped.lines[1].glyphs.size(), 7u);
  EXPECT_TRUE(shaped.lines[2].glyphs.empty());
  EXPECT_GT(shaped.lineHeight, 24 * 0.9f);
  // The width of the whole text is that of its widest line.
  EXPECT_FLOAT_EQ(shaped.width(), shaped.lines[1].width);
}

TEST_F(TextTest, MalformedUtf8BecomesReplacementCharacters) {
  const struct {
    std::string bytes;
    std::u32string decoded;
  } cases[] = {
      {"abc", U"abc"},
      {"\xe7\x94\xb7", U"男"},
      {"a\xff"
       "b",
       U"a\uFFFDb"},
      {"\xe7\x94", U"\uFFFD\uFFFD"},            // cut short
      {"\xc0\xaf", U"\uFFFD\uFFFD"},            // overlong '/'
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xf0\x9f\x91\x95", U"\U0001F455"},
  };
  // Each byte that can't be part of a valid character becomes its own U+FFFD, so the three bytes
  // of the surrogate give three.
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded) << c.bytes;
  EXPECT_FALSE(shaper.Shape("bad \xff text", 24).lines.at(0).glyphs.empty());
}

TEST_F(TextTest, MissingFontsAreLoggedAndSkipped) {
  std::vector<std::string> lines;
  // The sink writes into a local vector and the missing fonts are logged during construction, so
  // both stacks are built while it is set. It is put back before the first ASSERT, which could
  // leave the test early.
  auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  // Paths in a slot are alternatives: the first Latin path is missing, the second loads, and the
  // Chinese slot yields nothing, leaving one font.
  FontStack partial({{"Latin", {"/nonexistent/Font.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
                     {"Chinese", {"/nonexistent/cjk.ttc"}}});
  FontStack none(std::vector<FontStack::Slot>{{"Latin", {"/nonexistent/Font.ttf"}}});
  engine::Log::SetSink(previous);
  ASSERT_EQ(partial.fontCount(), 1);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Chinese") != std::string::npos; }));

  // Chinese without a CJK font: drawn as missing-glyph boxes of the Latin font, not a crash.
  TextShaper fallback(partial);
  const ShapedText shaped = fallback.Shape("男衬衫 ok", 24);
  ASSERT_EQ(shaped.lines.at(0).glyphs.size(), 6u);
  EXPECT_EQ(shaped.lines[0].glyphs[0].glyph, 0u);

  TextShaper nothing(none);
  EXPECT_EQ(none.fontCount(), 0);
  // Without fonts there are no lines at all, not one empty line, so lines.at(0) would throw here.
  EXPECT_TRUE(nothing.Shape("anything", 24).lines.empty());
}

TEST_F(TextTest, FullAtlasStartsAfresh) {
  // 64 x 64 texels can't hold 26 capitals at size 32, so the atlas must restart on the way, and
  // the glyph that triggers it must still be returned.
  GlyphAtlas atlas(64);
  const auto start = atlas.generation();
  const ShapedText shaped = shaper.Shape("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 32);
  for (const ShapedGlyph& g : shaped.lines[0].glyphs)
    ASSERT_NE(atlas.Get(Fonts(), g.font, g.glyph, 32), nullptr);
  EXPECT_GT(atlas.generation(), start);
  // The solid block used for text panels survives the restart.
  EXPECT_EQ(atlas.pixels()[0], 255);
  // The last texel in the first row of the solid block.
  EXPECT_EQ(atlas.pixels()[static_cast<size_t>(GlyphAtlas::kSolidSize - 1)], 255);
}

}  // namespace
}  // namespace frontend
