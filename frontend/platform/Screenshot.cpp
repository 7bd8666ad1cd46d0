#include "frontend/platform/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace frontend {

void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height, int channels) {
  const auto stride = static_cast<std::ptrdiff_t>(width) * channels;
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
