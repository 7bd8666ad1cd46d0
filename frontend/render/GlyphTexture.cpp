/*
 * Keeps a glyph atlas in step with a single-channel GL texture and measures text with the shaper
 * that shares its fonts. The constructor allocates the texture without contents, and Upload later
 * sends the rows the atlas marks as changed. A GL context must be current for construction, Upload
 * and destruction, and the font stack must outlive the object.
 */
#include "frontend/render/GlyphTexture.h"

#include "frontend/render/GlTexture.h"

namespace frontend {

GlyphTexture::GlyphTexture(FontStack& fonts) : fonts_(fonts), shaper_(fonts) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.size(), atlas_.size(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  SetClampedSampling(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
}

GlyphTexture::~GlyphTexture() { glDeleteTextures(1, &texture_); }

float GlyphTexture::solidUv() const {
  return (GlyphAtlas::kSolidSize * 0.5f) / static_cast<float>(atlas_.size());
}

float GlyphTexture::Measure(std::string_view utf8, int pixelSize) {
  float width = 0;
  for (char32_t c : DecodeUtf8(utf8)) {
    // The pixel size fills the upper 32 bits and the character the lower, so each size has its own
    // entry.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | c;
    auto it = advances_.find(key);
    if (it == advances_.end()) {
      char buffer[8];
      // Re-encode the one character for the shaper.
      size_t n = 0;
      if (c < 0x80) {
        buffer[n++] = static_cast<char>(c);
      } else if (c < 0x800) {
        // For example U+00E9 becomes 0xC3 0xA9: its top bits give 0xC0 | 3 and its low six bits
        // 0x80 | 0x29.
        buffer[n++] = static_cast<char>(0xC0 | (c >> 6));
        buffer[n++] = static_cast<char>(0x80 | (c & 0x3F));
      } else if (c < 0x10000) {
        buffer[n++] = static_cast<char>(0xE0 | (c >> 12));
        buffer[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        buffer[n++] = static_cast<char>(0x80 | (c & 0x3F));
      } else {
        buffer[n++] = static_cast<char>(0xF0 | (c >> 18));
        buffer[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        buffer[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        buffer[n++] = static_cast<char>(0x80 | (c & 0x3F));
      }
      const ShapedText shaped = shaper_.Shape(std::string_view(buffer, n), pixelSize);
      // Each character is shaped alone, so the sum holds no kerning between neighbours. One that
      // yields no line is kept as width 0.
      it = advances_.emplace(key, shaped.lines.empty() ? 0.0f : shaped.lines[0].width).first;
    }
    width += it->second;
  }
  return width;
}

void GlyphTexture::Upload() {
  if (atlas_.dirtyBottom() <= atlas_.dirtyTop()) return;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int top = atlas_.dirtyTop();
  // Whole rows are sent: a dirty range from 10 to 30 uploads 20 rows, starting 10 * size bytes
  // into the atlas.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, atlas_.size(), atlas_.dirtyBottom() - top, GL_RED,
                  GL_UNSIGNED_BYTE,
                  atlas_.pixels().data() + static_cast<size_t>(top) * static_cast<size_t>(atlas_.size()));
  // The minifying filter reads the smaller levels, which would otherwise lack the new glyphs.
  glGenerateMipmap(GL_TEXTURE_2D);
  atlas_.MarkUploaded();
}

}  // namespace frontend
