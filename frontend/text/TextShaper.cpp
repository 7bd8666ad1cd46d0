/*
 * Converts UTF-8 into font glyphs with pen positions in pixels, line by line. Shape takes the
 * metrics from the first font, decodes the text and passes each line to ShapeLine, which finds
 * bidirectional levels, cuts runs of one font and level, orders them for display and shapes them
 * with one pen running across all. Runs and clusters refer to characters by their logical index in
 * the line; only the order of runs and glyphs is visual. FreeType and HarfBuzz measure in 64ths of
 * a pixel here, hence the divisions by 64.
 */
#include "frontend/text/TextShaper.h"

#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>

namespace frontend {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A run of characters with one embedding level and one font, in logical order.
struct Run {
  size_t start = 0, length = 0;
  int level = 0;
  int font = 0;
};

bool IsCommon(char32_t c) {
  // Spaces, punctuation and marks stay with the font of the text around them.
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_DASH_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_CLOSE_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    // Includes the zero-width joiners, which must share a run with their neighbours to affect
    // their shaping.
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return true;
    default: return false;
  }
}

// Reorders runs for display (rule L2): from the highest level down to the lowest odd one,
// reverse every stretch of runs at that level or above.
void ReorderRuns(std::vector<Run>& runs) {
  if (runs.empty()) return;
  // Starts above any real level, so a line with only even levels skips the loop below.
  int highest = 0, lowestOdd = 1 << 30;
  for (const Run& r : runs) {
    highest = std::max(highest, r.level);
    if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
  }
  // Runs A B C D at levels 0 1 2 1: level 2 reverses C alone, level 1 turns B C D into D C B,
  // giving A D C B. Neighbouring runs of one odd level but different fonts swap as well.
  for (int level = highest; level >= lowestOdd; --level) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < runs.size() && runs[end].level >= level) ++end;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                   runs.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    }
  }
}

}  // namespace

float ShapedText::width() const {
  float w = 0;
  for (const ShapedLine& l : lines) w = std::max(w, l.width);
  return w;
}

std::u32string DecodeUtf8(std::string_view text) {
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};  // shortest form of each length
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    char32_t c = lead;
    if ((lead & 0xE0) == 0xC0) {
      extra = 1, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, c = lead & 0x07;
    } else if (lead >= 0x80) {
      extra = 4;  // a stray continuation byte or an invalid lead
    }
    // The last continuation byte must lie inside the text: E2 82 at the very end fails here, and
    // each of the two bytes becomes a replacement.
    bool ok = extra < 4 && i + extra < text.size();
    for (size_t k = 1; ok && k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(text[i + k]);
      ok = (cont & 0xC0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 gives 3, then 0xE9.
      c = (c << 6) | (cont & 0x3F);
    }
    // An extra of 4 has already cleared ok, so kMinimum is not read past its end. Overlong forms,
    // surrogates and values above 0x10FFFF are refused: C0 80 decodes to 0, below the minimum of
    // 0x80.
    ok = ok && c >= kMinimum[extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    if (!ok) {
      out.push_back(kReplacement);
      ++i;  // resynchronise on the next byte
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

ShapedText TextShaper::Shape(std::string_view utf8, int pixelSize) {
  ShapedText out;
  if (fonts_.fontCount() == 0 || pixelSize <= 0) return out;
  // Line metrics come from font 0 even when other fonts supply the glyphs, so line spacing does
  // not vary with the script.
  const FT_Face primary = fonts_.Face(0, pixelSize);
  out.ascender = static_cast<float>(primary->size->metrics.ascender) / 64.0f;
  // FreeType gives depths below the baseline as negative numbers.
  out.descender = -static_cast<float>(primary->size->metrics.descender) / 64.0f;
  out.lineHeight = static_cast<float>(primary->size->metrics.height) / 64.0f;

  const std::u32string text = DecodeUtf8(utf8);
  size_t start = 0;
  // Every newline opens another line, so "a" followed by a newline gives two lines, the second
  // empty, and an empty text gives one.
  while (true) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == U'\r') line.pop_back();
    out.lines.emplace_back();
    ShapeLine(line, pixelSize, out.lines.back());
    if (end == text.size()) break;
    start = end + 1;
  }
  return out;
}

void TextShaper::ShapeLine(const std::u32string& line, int pixelSize, ShapedLine& out) {
  const auto n = static_cast<FriBidiStrIndex>(line.size());
  // An empty line keeps width 0 and direction 0 but still takes up a line in the block.
  if (n == 0) return;
  const auto* chars = reinterpret_cast<const FriBidiChar*>(line.data());

  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size(), 0);
  fribidi_get_bidi_types(chars, n, types.data());
  fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
  // Neutral on input lets FriBiDi choose the paragraph direction from the first strong letter.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) == 0)
    std::fill(levels.begin(), levels.end(), 0);
  // Asked separately because this call reports a line without strong letters as neutral, which
  // becomes 0.
  const FriBidiParType strong = fribidi_get_par_direction(types.data(), n);
  out.direction = strong == FRIBIDI_PAR_RTL ? -1 : strong == FRIBIDI_PAR_LTR ? 1 : 0;

  std::vector<Run> runs;
  int previousFont = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // A comma after Latin text stays in the Latin font if that has it, instead of breaking the
    // run. The first character has no neighbour before it and goes through the chain.
    int font = (i > 0 && IsCommon(line[i]) && fonts_.HasGlyph(previousFont, line[i]))
                   ? previousFont
                   : fonts_.FontFor(line[i]);
    if (font < 0) font = 0;  // nobody has it: the first font's missing-glyph box shows the gap
    previousFont = font;
    const int level = levels[i];
    if (!runs.empty() && runs.back().font == font && runs.back().level == level)
      ++runs.back().length;
    else
      runs.push_back({i, 1, level, font});
  }
  ReorderRuns(runs);

  hb_buffer_t* buffer = hb_buffer_create();
  float pen = 0;
  for (const Run& run : runs) {
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole line and the run's range within it, so it sees the characters around
    // the run, and clusters come back as indexes into the line.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(line.data()), static_cast<int>(line.size()),
                        static_cast<unsigned>(run.start), static_cast<int>(run.length));
    // Set before the guess, which fills in only what is still unset, such as the script. Odd
    // levels run right to left.
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(fonts_.ShapingFont(run.font, pixelSize), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // HarfBuzz hands back right-to-left runs already in display order.
    for (unsigned g = 0; g < count; ++g) {
      // Offsets shift this glyph alone; only the advance moves the pen, so an x_advance of 640
      // puts the next glyph 10 pixels on.
      out.glyphs.push_back({run.font, info[g].codepoint, info[g].cluster,
                            pen + static_cast<float>(pos[g].x_offset) / 64.0f,
                            static_cast<float>(pos[g].y_offset) / 64.0f});
      pen += static_cast<float>(pos[g].x_advance) / 64.0f;
    }
  }
  hb_buffer_destroy(buffer);
  out.width = pen;
}

}  // namespace frontend
