/*
 * Maps layer names to bit positions through one table shared by the whole process. An empty entry
 * marks a free index, which Define fills; GetMask turns names into bits by way of NameToLayer.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The fifteen names take indices 0 to 14; 15 to 31 start empty, so the first new name defined gets
// 15.
std::array<std::string, Layers::kCount>& Names() {
  // The layers every scene of the game may use; more can be defined at start-up.
  static std::array<std::string, Layers::kCount> names = {
      "Default",  "TransparentFX", "Ignore Raycast", "Water",        "UI",
      "Light",    "InPlayerHand",  "TouchInput",     "Interactable", "Player",
      "Customer", "Throwable",     "Ground",         "Wall",         "Stand"};
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Without this, an empty name would match the first free entry.
  if (name.empty()) return -1;
  auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  // Static, so the returned reference stays valid.
  static const std::string none;
  return layer >= 0 && layer < kCount ? Names()[static_cast<size_t>(layer)] : none;
}

int Layers::Define(std::string_view name) {
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].empty()) {
      names[i] = std::string(name);
      return static_cast<int>(i);
    }
  Log::Error("No free layer for \"{}\"", name);
  return -1;
}

unsigned LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (auto n : names) {
    int layer = Layers::NameToLayer(n);
    if (layer < 0) {
      Log::Warning("Unknown layer \"{}\" left out of a mask", n);
      continue;
    }
    // "Default" (0) and "Water" (3) give 1 | 8 = 9.
    mask |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
