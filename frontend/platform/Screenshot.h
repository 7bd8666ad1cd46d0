#pragma once
// Reading back what was drawn and writing it as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom
};

// GL rows run bottom to top; PNG rows top to bottom.
void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height, int channels);
// Reads the bound framebuffer (call before swapping).
Image ReadFramebuffer(int width, int height);
// True when nearly every pixel has one colour: nothing but a clear colour (or one panel) was drawn.
bool LooksBlank(const Image& image);
// Logs and returns false when the file cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace frontend
