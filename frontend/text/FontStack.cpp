/*
 * Opens one font file per slot and finds, for a character, the first font that has it. Each font
 * pairs a FreeType face with a HarfBuzz font built on it, and SetSize keeps the two at the same
 * pixel size. Font numbers are positions in fonts_, which is filled only by the constructor, so
 * they stay valid for the object's life; lookups by number do no range check.
 */
#include "frontend/text/FontStack.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace frontend {

std::vector<FontStack::Slot> FontStack::DebianSlots() {
  const std::string tt = "/usr/share/fonts/truetype/";
  const std::string ot = "/usr/share/fonts/opentype/";
  return {
      {"Latin and Cyrillic (fonts-dejavu-core or fonts-noto-core)",
       {tt + "dejavu/DejaVuSans.ttf", tt + "noto/NotoSans-Regular.ttf"}},
      {"Chinese, Japanese and Korean (fonts-wqy-microhei)",
       {tt + "wqy/wqy-microhei.ttc", tt + "wqy/wqy-zenhei.ttc", ot + "noto/NotoSansCJK-Regular.ttc"}},
      {"Arabic (fonts-noto-ui-core)",
       {tt + "noto/NotoSansArabicUI-Regular.ttf", tt + "noto/NotoNaskhArabicUI-Regular.ttf",
        tt + "noto/NotoSansArabic-Regular.ttf"}},
      {"Thai (fonts-noto-ui-core)",
       {tt + "noto/NotoSansThaiUI-Regular.ttf", tt + "noto/NotoSansThai-Regular.ttf"}},
      {"Devanagari (fonts-noto-ui-core)",
       {tt + "noto/NotoSansDevanagariUI-Regular.ttf", tt + "noto/NotoSansDevanagari-Regular.ttf"}},
  };
}

FontStack::FontStack(const std::vector<Slot>& slots) {
  if (FT_Init_FreeType(&library_) != 0) {
    engine::Log::Error("FreeType failed to start: text will not be drawn");
    library_ = nullptr;
    return;
  }
  for (const Slot& slot : slots) {
    bool found = false;
    for (const std::string& candidate : slot.candidates) {
      std::error_code ec;
      // The error_code form makes an unreachable path count as absent instead of throwing.
      if (!std::filesystem::is_regular_file(candidate, ec)) continue;
      FT_Face face = nullptr;
      // Index 0 takes the first face of a .ttc collection.
      if (FT_New_Face(library_, candidate.c_str(), 0, &face) != 0) {
        engine::Log::Warning("font {} could not be read", candidate);
        continue;
      }
      Font font;
      font.path = candidate;
      font.face = face;
      // The HarfBuzz font holds its own reference to the face, so the destructor has two to
      // release.
      font.hb = hb_ft_font_create_referenced(face);
      fonts_.push_back(font);
      found = true;
      break;
    }
    // A missing slot leaves no gap: without the second slot's font, the third slot's becomes font
    // 1.
    if (!found)
      engine::Log::Warning("no font for {}: those characters fall back to other fonts", slot.purpose);
  }
  if (fonts_.empty()) engine::Log::Error("no font found at all: text will not be drawn");
}

FontStack::~FontStack() {
  for (Font& f : fonts_) {
    hb_font_destroy(f.hb);  // releases its reference to the face
    FT_Done_Face(f.face);
  }
  if (library_) FT_Done_FreeType(library_);
}

bool FontStack::HasGlyph(int font, char32_t codepoint) const {
  // FreeType returns index 0 for a character the font does not map.
  return FT_Get_Char_Index(fonts_[static_cast<size_t>(font)].face, codepoint) != 0;
}

float FontStack::LineHeightEm() const {
  if (fonts_.empty() || fonts_[0].face->units_per_EM == 0) return 1.2f;  // bitmap fonts have no design units
  return static_cast<float>(fonts_[0].face->height) / static_cast<float>(fonts_[0].face->units_per_EM);
}

int FontStack::FontFor(char32_t codepoint) const {
  for (int i = 0; i < fontCount(); ++i)
    if (HasGlyph(i, codepoint)) return i;
  return -1;
}

void FontStack::SetSize(Font& font, int pixelSize) {
  // A new font has size 0, so its first request for a real size gets past this test.
  if (font.pixelSize == pixelSize) return;
  FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(pixelSize));
  // HarfBuzz keeps its own scale taken from the face; without this call it would go on shaping at
  // the old size.
  hb_ft_font_changed(font.hb);
  font.pixelSize = pixelSize;
}

// The face is shared, so it keeps this size only until the next request for the same font at
// another one.
FT_Face FontStack::Face(int font, int pixelSize) {
  Font& f = fonts_[static_cast<size_t>(font)];
  SetSize(f, pixelSize);
  return f.face;
}

hb_font_t* FontStack::ShapingFont(int font, int pixelSize) {
  Font& f = fonts_[static_cast<size_t>(font)];
  SetSize(f, pixelSize);
  return f.hb;
}

}  // namespace frontend
