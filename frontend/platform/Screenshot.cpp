/*
 * Reads the bound framebuffer into an RGBA image, judges whether anything was drawn in it, and
 * writes it out as a PNG. ReadFramebuffer needs a current GL context and passes its pixels through
 * FlipRows; LooksBlank and WritePng then work on the finished Image alone.
 */
#include "frontend/platform/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "frontend/platform/Gl.h"

namespace frontend {

void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height, int channels) {
  const auto stride = static_cast<std::ptrdiff_t>(width) * channels;
  // Rows are swapped in pairs from the outside in, so no second buffer is needed; with height 5,
  // rows 0 and 4 then 1 and 3 change places and row 2 stays.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(pixels.begin() + top * stride, pixels.begin() + (top + 1) * stride,
                     pixels.begin() + bottom * stride);
}

Image ReadFramebuffer(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  FlipRows(image.rgba, width, height, 4);
  return image;
}

bool LooksBlank(const Image& image) {
  const size_t pixels = image.rgba.size() / 4;
  if (pixels == 0) return true;
  // A drawn scene has far more than a few percent of its pixels away from the first colour.
  constexpr int kNear = 12;
  size_t other = 0;
  for (size_t i = 0; i < pixels; ++i) {
    int distance = 0;
    // Red, green and blue differences are summed and alpha is ignored: (4, 4, 4) away gives 12 and
    // still counts as the first colour.
    for (size_t c = 0; c < 3; ++c) distance += std::abs(image.rgba[i * 4 + c] - image.rgba[c]);
    if (distance > kNear) ++other;
  }
  // Blank means under 2 percent differ: of 1000 pixels, 19 give 950 and are blank, 20 give 1000
  // and are not.
  return other * 50 < pixels;
}

bool WritePng(const std::string& path, const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    engine::Log::Error("screenshot {} not written: the image is empty", path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    engine::Log::Error("screenshot {} could not be written", path);
    return false;
  }
  engine::Log::Info("screenshot written to {} ({}x{})", path, image.width, image.height);
  return true;
}

}  // namespace frontend
