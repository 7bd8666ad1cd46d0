#pragma once
// An RGBA picture held in memory (8 bits per channel, rows top to bottom). Shared between
// materials and widgets as std::shared_ptr<const Picture>.
#include <cstdint>
#include <vector>

namespace engine {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
  // White throughout, the shape in alpha alone (an icon): the interface packs it with the
  // glyphs, so it costs no draw call of its own.
  bool coverageOnly = false;

  bool IsValid() const {
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  }
};

}  // namespace engine
