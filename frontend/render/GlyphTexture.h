#pragma once
// The glyph atlas on the GPU, shared by world text and the UI: one shaper, one atlas, one
// texture, uploaded once per frame when new glyphs were rasterised.

#include <string_view>
#include <unordered_map>

#include "frontend/platform/Gl.h"
#include "frontend/text/GlyphAtlas.h"
#include "frontend/text/TextShaper.h"

namespace frontend {

class GlyphTexture {
 public:
  explicit GlyphTexture(FontStack& fonts);
  ~GlyphTexture();
  GlyphTexture(const GlyphTexture&) = delete;
  GlyphTexture& operator=(const GlyphTexture&) = delete;

  FontStack& fonts() { return fonts_; }
  TextShaper& shaper() { return shaper_; }
  GlyphAtlas& atlas() { return atlas_; }
  GLuint texture() const { return texture_; }
  // Texture coordinates of the middle of the solid block (for untextured quads).
  float solidUv() const;

  // Width of a UTF-8 string at a pixel size, summed from its characters' advances (kept).
  float Measure(std::string_view utf8, int pixelSize);
  // Sends glyphs rasterised since the last upload.
  void Upload();

 private:
  FontStack& fonts_;
  TextShaper shaper_;
  GlyphAtlas atlas_;
  GLuint texture_ = 0;
  std::unordered_map<std::uint64_t, float> advances_;
};

}  // namespace frontend
