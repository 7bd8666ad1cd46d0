/*
 * Turns label markup into runs of one style and breaks those runs into lines. ParseRichText walks
 * the markup once, keeping the current style and a stack of open tags, each holding the style to
 * go back to. WrapText then cuts the runs into characters, measures each one and fills lines
 * greedily. Its lines hold byte ranges into the runs rather than copies of the text, so they make
 * sense only together with the same, unchanged runs.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/ParseFloat.h"

namespace engine {

namespace {

struct Style {
  bool hasColor = false;
  Color color;
  bool bold = false;
  bool italic = false;
  float size = 0;
};

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;
  float size = 0;
};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Takes 3, 4, 6 or 8 digits without the leading #. One bad digit refuses the whole colour, which
// leaves the tag in the text; alpha stays 1 when only three channels are given.
std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  const bool shortForm = hex.size() <= 4;
  const size_t channels = shortForm ? hex.size() : hex.size() / 2;
  std::array<float, 4> value{1, 1, 1, 1};
  for (size_t c = 0; c < channels; ++c) {
    int v = 0;
    if (shortForm) {
      auto d = HexDigit(hex[c]);
      if (!d) return std::nullopt;
      // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and f becomes 255.
      v = *d * 17;
    } else {
      auto hi = HexDigit(hex[2 * c]), lo = HexDigit(hex[2 * c + 1]);
      if (!hi || !lo) return std::nullopt;
      v = *hi * 16 + *lo;
    }
    value[c] = static_cast<float>(v) / 255.0f;
  }
  return Color{value[0], value[1], value[2], value[3]};
}

std::optional<Color> NamedColor(std::string_view name) {
  struct Named {
    std::string_view name;
    unsigned rgb;
  };
  static constexpr Named kNames[] = {
      {"black", 0x000000}, {"white", 0xffffff},   {"red", 0xff0000},    {"green", 0x008000},
      {"lime", 0x00ff00},  {"blue", 0x0000ff},    {"yellow", 0xffff00}, {"cyan", 0x00ffff},
      {"aqua", 0x00ffff},  {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0x800080},
      {"grey", 0x808080},  {"gray", 0x808080},    {"brown", 0xa52a2a},  {"silver", 0xc0c0c0},
      {"navy", 0x000080},  {"teal", 0x008080},    {"maroon", 0x800000}, {"olive", 0x808000},
  };
  for (const Named& n : kNames)
    if (n.name == name) return Color::Hex(n.rgb);
  return std::nullopt;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// The tag spelled by body (the text between '<' and '>'), if it is one we understand.
std::optional<Tag> ParseTag(std::string_view body) {
  Tag tag;
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
    if (body == "color")
      tag.kind = TagKind::Color;
    else if (body == "b")
      tag.kind = TagKind::Bold;
    else if (body == "i")
      tag.kind = TagKind::Italic;
    else if (body == "size")
      tag.kind = TagKind::Size;
    else
      return std::nullopt;
    return tag;
  }
  if (body == "b") {
    tag.kind = TagKind::Bold;
    return tag;
  }
  if (body == "i") {
    tag.kind = TagKind::Italic;
    return tag;
  }
  const auto eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::string_view name = body.substr(0, eq);
  std::string_view value = Unquote(body.substr(eq + 1));
  if (name == "color") {
    auto color = !value.empty() && value.front() == '#' ? ParseHexColor(value.substr(1)) : NamedColor(value);
    if (!color) return std::nullopt;
    tag.kind = TagKind::Color;
    tag.color = *color;
    return tag;
  }
  if (name == "size") {
    float size = 0;
    // Zero is refused because a run's size 0 means the label's own size.
    if (!ParseFloat(value, size) || size <= 0) return std::nullopt;
    tag.kind = TagKind::Size;
    tag.size = size;
    return tag;
  }
  return std::nullopt;
}

// An open tag with the style in force before it, so closing restores that style whole instead of
// undoing single fields.
struct OpenTag {
  TagKind kind;
  Style before;
};

// Decodes one UTF-8 code point at text[i]; malformed bytes count as one character each.
char32_t DecodeAt(std::string_view text, size_t i, size_t& length) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  length = 1;
  const size_t extra = b0 < 0x80           ? 0
                       : (b0 >> 5) == 0x6  ? 1
                       : (b0 >> 4) == 0xe  ? 2
                       : (b0 >> 3) == 0x1e ? 3
                                           : 9;
  // 9 marks a byte that cannot start a sequence. That, ASCII and a sequence cut off by the end of
  // the text each give one byte as it stands.
  if (extra == 0 || extra == 9 || i + extra >= text.size()) return b0;
  // Keeps the payload bits of the lead byte: five for one extra byte, four for two, three for
  // three.
  char32_t cp = b0 & (0x3fu >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xc0) != 0x80) return b0;
    cp = (cp << 6) | (b & 0x3fu);
  }
  length = extra + 1;
  return cp;
}

// Wide characters count a full em in the approximate measure and also let WrapText break before
// and after them.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) || (c >= 0xac00 && c <= 0xd7a3) ||
         (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
         (c >= 0xffe0 && c <= 0xffe6) || (c >= 0x20000 && c <= 0x3fffd);
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
  std::vector<TextRun> runs;
  Style style;
  std::vector<OpenTag> open;
  std::string pending;
  // Ends the pending text as a run, joining it to the last one when the styles match, so bold
  // closed and reopened at once makes no split. Colour values are compared only when set.
  auto flush = [&] {
    if (pending.empty()) return;
    TextRun run{std::move(pending), style.hasColor, style.color, style.bold, style.italic, style.size};
    pending.clear();
    if (!runs.empty()) {
      TextRun& last = runs.back();
      if (last.hasColor == run.hasColor && (!run.hasColor || last.color == run.color) &&
          last.bold == run.bold && last.italic == run.italic && last.size == run.size) {
        last.text += run.text;
        return;
      }
    }
    runs.push_back(std::move(run));
  };

  size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] == '<') {
      const size_t close = markup.find('>', i + 1);
      if (close != std::string_view::npos) {
        if (auto tag = ParseTag(markup.substr(i + 1, close - i - 1))) {
          if (!tag->closing) {
            // Pending text belongs to the old style, so it must be flushed before the style
            // changes.
            flush();
            open.push_back({tag->kind, style});
            switch (tag->kind) {
              case TagKind::Color:
                style.hasColor = true;
                style.color = tag->color;
                break;
              case TagKind::Bold: style.bold = true; break;
              case TagKind::Italic: style.italic = true; break;
              case TagKind::Size: style.size = tag->size; break;
            }
            i = close + 1;
            continue;
          }
          // A closing tag ends the innermost open tag of its kind, and any opened inside it.
          auto it =
              std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& o) { return o.kind == tag->kind; });
          if (it != open.rend()) {
            flush();
            style = it->before;
            // next(it).base() is the forward position of the matched tag itself, so it and the
            // tags opened after it go. With only italic open inside bold, closing bold ends both,
            // and a later italic close stays as text.
            open.erase(std::next(it).base(), open.end());
            i = close + 1;
            continue;
          }
        }
      }
    }
    // Only the '<' of an unknown tag is copied before scanning resumes, so a real tag starting
    // later in the same stretch is still found.
    pending += markup[i];
    ++i;
  }
  flush();
  return runs;
}

std::string PlainText(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) out += r.text;
  return out;
}

float ApproximateTextWidth(std::string_view utf8, float fontSize) {
  float width = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t length = 1;
    char32_t c = DecodeAt(utf8, i, length);
    width += IsWide(c) ? fontSize : fontSize * 0.5f;
    i += length;
  }
  return width;
}

std::vector<TextLine> WrapText(const std::vector<TextRun>& runs, float fontSize, float maxWidth,
                               const TextMeasure& measure) {
  struct Unit {
    int run;
    size_t begin, end;
    float width;
    bool space, newline, wide;
  };
  std::vector<Unit> units;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    const float size = runs[r].size > 0 ? runs[r].size : fontSize;
    for (size_t i = 0; i < text.size();) {
      size_t length = 1;
      char32_t c = DecodeAt(text, i, length);
      std::string_view glyph(text.data() + i, length);
      const bool newline = c == '\n';
      units.push_back({static_cast<int>(r), i, i + length, newline ? 0.0f : measure(glyph, size), c == ' ',
                       newline, IsWide(c)});
      i += length;
    }
  }

  std::vector<TextLine> lines;
  // Makes a line of the units from "from" up to but not including "to". Neighbours in one run join
  // into one piece; a piece never spans two runs.
  auto emit = [&](size_t from, size_t to, bool splitsWord = false) {
    while (to > from && units[to - 1].space) --to;  // trailing spaces take no room
    TextLine line;
    line.splitsWord = splitsWord;
    for (size_t k = from; k < to; ++k) {
      const Unit& u = units[k];
      if (!line.pieces.empty() && line.pieces.back().run == u.run && line.pieces.back().end == u.begin)
        line.pieces.back().end = u.end;
      else
        line.pieces.push_back({u.run, u.begin, u.end});
      line.width += u.width;
    }
    lines.push_back(std::move(line));
  };

  size_t start = 0;
  size_t breakAt = 0;  // where a new line may begin, 0 when the line has no break yet
  float width = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    const Unit& u = units[i];
    if (u.newline) {
      emit(start, i);
      start = i + 1;
      breakAt = 0;
      width = 0;
      continue;
    }
    if (u.wide && i > start) breakAt = i;
    // Spaces may hang past the edge, since emit trims them, and i > start stops a character too
    // wide by itself from being pushed down forever. Example with the approximate measure, size 10
    // and maxWidth 25: each character of "ab cdef" is 5 wide. At e the width would reach 30, so
    // the line ends as "ab", 10 wide; c and d are carried over and "cdef" ends at 20.
    if (maxWidth > 0 && !u.space && i > start && width + u.width > maxWidth) {
      const bool breakable = breakAt > start;  // otherwise the word itself is cut
      const size_t next = breakable ? breakAt : i;
      emit(start, next, !breakable);
      start = next;
      while (start < i && units[start].space) ++start;
      breakAt = 0;
      width = 0;
      // The units from the break up to i move to the new line, so their width is counted again.
      for (size_t k = start; k < i; ++k) width += units[k].width;
    }
    width += u.width;
    if (u.space) breakAt = i + 1;
    if (u.wide) breakAt = i + 1;
  }
  // Empty input still gives one empty line, and a final newline adds an empty line after it.
  // Testing lines.empty() first ensures units.back() has something to read.
  if (start < units.size() || lines.empty() || units.back().newline) emit(start, units.size());
  return lines;
}

}  // namespace engine
