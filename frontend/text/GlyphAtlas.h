#pragma once
// Rasterised glyphs, and icons drawn as coverage alone, packed into one 8-bit coverage bitmap
// (shelf packing). The bitmap starts
// with a small solid block for untextured quads (text backgrounds). When it is full it is
// cleared and its generation advances, so layouts that point into it know to rebuild.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"
#include "frontend/text/FontStack.h"

namespace frontend {

struct AtlasGlyph {
  int x = 0, y = 0, width = 0, height = 0;  // rectangle in the bitmap; empty for spaces
  int bearingX = 0, bearingY = 0;           // from the pen position to the top-left corner
};

class GlyphAtlas {
 public:
  static constexpr int kSolidSize = 4;

  explicit GlyphAtlas(int size = 2048);

  // The glyph, rasterised on first use; null when it cannot be rasterised.
  const AtlasGlyph* Get(FontStack& fonts, int font, std::uint32_t glyph, int pixelSize);
  // A coverage-only picture's alpha, copied in on first use (kept alive while it is in the
  // atlas, so its address names it); null when it does not fit.
  const AtlasGlyph* Get(const std::shared_ptr<const engine::Picture>& picture);

  int size() const { return size_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::uint64_t generation() const { return generation_; }
  // Rows touched since the last MarkUploaded (for partial texture updates); empty when clean.
  int dirtyTop() const { return dirtyTop_; }
  int dirtyBottom() const { return dirtyBottom_; }
  void MarkUploaded() { dirtyTop_ = dirtyBottom_ = 0; }

 private:
  void Clear();
  bool Reserve(int width, int height, int& x, int& y);
  // A place for a width x height block, starting the atlas afresh once when it is full.
  bool Place(AtlasGlyph& entry);
  void MarkDirty(const AtlasGlyph& entry);

  int size_;
  std::vector<std::uint8_t> pixels_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  struct PictureEntry {
    std::shared_ptr<const engine::Picture> picture;
    AtlasGlyph place;
  };
  std::unordered_map<const engine::Picture*, PictureEntry> pictures_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::uint64_t generation_ = 1;
  int dirtyTop_ = 0, dirtyBottom_ = 0;
};

}  // namespace frontend
