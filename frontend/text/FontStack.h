#pragma once
// The fonts text is drawn with: a chain of Debian font files found at run time, tried in order
// for every character (Latin and Cyrillic first, then CJK, Arabic, Thai, Devanagari). A missing
// file is logged and skipped; with no font at all, text simply draws nothing.
#include <memory>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace frontend {

class FontStack {
 public:
  // One slot of the chain: the first file of the list that exists is used.
  struct Slot {
    std::string purpose;  // for the log line when none is found
    std::vector<std::string> candidates;
  };
  static std::vector<Slot> DebianSlots();

  explicit FontStack(const std::vector<Slot>& slots);
  ~FontStack();
  FontStack(const FontStack&) = delete;
  FontStack& operator=(const FontStack&) = delete;

  int fontCount() const { return static_cast<int>(fonts_.size()); }
  const std::string& path(int font) const { return fonts_[static_cast<size_t>(font)].path; }
  bool HasGlyph(int font, char32_t codepoint) const;
  // The first font of the chain that has the character, or -1.
  int FontFor(char32_t codepoint) const;

  // Distance between baselines of the first font, in ems (from its design, at no pixel size).
  float LineHeightEm() const;
  // Face and shaping font set to the given pixel size.
  FT_Face Face(int font, int pixelSize);
  hb_font_t* ShapingFont(int font, int pixelSize);

 private:
  struct Font {
    std::string path;
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
    int pixelSize = 0;
  };
  void SetSize(Font& font, int pixelSize);

  FT_Library library_ = nullptr;
  std::vector<Font> fonts_;
};

}  // namespace frontend
