/*
 * Packs glyph coverage and picture alpha into one square bitmap, shelf by shelf from the top. Both
 * forms of Get look in their cache first, then reserve a place, copy the rows in and mark them for
 * the next texture upload. When no place is left, everything is cleared and the generation
 * advances, so entries and coordinates handed out earlier no longer hold.
 */
#include "frontend/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/core/Log.h"

namespace frontend {

namespace {
constexpr int kPadding = 2;  // keeps filtering from bleeding between neighbours
}

GlyphAtlas::GlyphAtlas(int size)
    : size_(size), pixels_(static_cast<size_t>(size) * static_cast<size_t>(size)) {
  Clear();
}

void GlyphAtlas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  glyphs_.clear();
  pictures_.clear();
  for (int y = 0; y < kSolidSize; ++y)
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * size_, kSolidSize, 255);
  // The first shelf starts beside the solid block, at x = 6, and counts as 4 high so that the next
  // shelf passes below it.
  shelfX_ = kSolidSize + kPadding;
  shelfY_ = 0;
  shelfHeight_ = kSolidSize;
  ++generation_;
  // The whole bitmap has changed, so every row needs uploading.
  dirtyTop_ = 0;
  dirtyBottom_ = size_;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
  if (width + kPadding > size_ || height + kPadding > size_) return false;
  // In a 2048 atlas with the shelf filled to 2000, a width of 46 still fits; 47 needs 2049 and
  // moves on.
  if (shelfX_ + width + kPadding > size_) {  // next shelf
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height + kPadding > size_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

const AtlasGlyph* GlyphAtlas::Get(FontStack& fonts, int font, std::uint32_t glyph, int pixelSize) {
  if (font < 0 || font >= fonts.fontCount()) return nullptr;
  // Font from bit 48, pixel size from bit 32, glyph index below; sizes must stay under 65536 to
  // keep keys distinct.
  const std::uint64_t key =
      (static_cast<std::uint64_t>(font) << 48) | (static_cast<std::uint64_t>(pixelSize) << 32) | glyph;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

  FT_Face face = fonts.Face(font, pixelSize);
  // Skipping embedded bitmaps and rendering in normal mode gives one coverage byte per pixel, as
  // the row copy expects.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    return nullptr;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  AtlasGlyph entry;
  entry.width = static_cast<int>(bitmap.width);
  entry.height = static_cast<int>(bitmap.rows);
  entry.bearingX = face->glyph->bitmap_left;
  entry.bearingY = face->glyph->bitmap_top;
  // Empty glyphs such as spaces are cached without a place, so they are not loaded again.
  if (entry.width > 0 && entry.height > 0) {
    // Place may clear the cache, so the entry is added only afterwards.
    if (!Place(entry)) return nullptr;
    for (int row = 0; row < entry.height; ++row) {
      // Source rows are pitch bytes apart, which can be more than the width.
      const std::uint8_t* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
      std::copy_n(src, entry.width,
                  pixels_.begin() + static_cast<std::ptrdiff_t>(entry.y + row) * size_ + entry.x);
    }
    MarkDirty(entry);
  }
  return &glyphs_.emplace(key, entry).first->second;
}

const AtlasGlyph* GlyphAtlas::Get(const std::shared_ptr<const engine::Picture>& picture) {
  if (!picture || !picture->IsValid()) return nullptr;
  if (auto it = pictures_.find(picture.get()); it != pictures_.end()) return &it->second.place;
  AtlasGlyph entry;
  entry.width = picture->width;
  entry.height = picture->height;
  if (!Place(entry)) return nullptr;
  for (int row = 0; row < entry.height; ++row) {
    const std::uint8_t* src = picture->rgba.data() + static_cast<std::ptrdiff_t>(row) * entry.width * 4;
    auto dst = pixels_.begin() + static_cast<std::ptrdiff_t>(entry.y + row) * size_ + entry.x;
    for (int x = 0; x < entry.width; ++x) dst[x] = src[x * 4 + 3];
  }
  MarkDirty(entry);
  return &pictures_.emplace(picture.get(), PictureEntry{picture, entry}).first->second.place;
}

bool GlyphAtlas::Place(AtlasGlyph& entry) {
  if (Reserve(entry.width, entry.height, entry.x, entry.y)) return true;
  engine::Log::Info("glyph atlas full: starting it afresh");
  Clear();
  // Failing here means the block is too large even for an empty atlas.
  return Reserve(entry.width, entry.height, entry.x, entry.y);
}

void GlyphAtlas::MarkDirty(const AtlasGlyph& entry) {
  // Equal bounds mean clean. Without this restart, the zeros left by MarkUploaded would stretch
  // rows 100 to 120 into 0 to 120.
  if (dirtyTop_ == dirtyBottom_) dirtyTop_ = entry.y, dirtyBottom_ = entry.y + entry.height;
  dirtyTop_ = std::min(dirtyTop_, entry.y);
  dirtyBottom_ = std::max(dirtyBottom_, entry.y + entry.height);
}

}  // namespace frontend
