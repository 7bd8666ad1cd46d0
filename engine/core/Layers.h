#pragma once
// Named render/physics layers (0-31) and masks of them.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct Layers {
  static constexpr int kCount = 32;
  // The layer's index, or -1 for a name that is not defined.
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int layer);
  // Defines a layer name at the first free index (or returns the existing index).
  static int Define(std::string_view name);
};

struct LayerMask {
  static constexpr unsigned kAll = 0xffffffffu;
  // Unknown names are left out (and logged).
  static unsigned GetMask(std::initializer_list<std::string_view> names);
  static constexpr unsigned Of(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

}  // namespace engine
