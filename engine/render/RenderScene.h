#pragma once
// What the renderer draws: every enabled render component of the World registers here while it
// is active and enabled, so drawing never searches the scene. Also holds the scene-wide settings.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class MeshRenderer;
class Camera;
class Light;
class WorldText;
class Highlight;
class CharacterRig;

// Scene-wide lighting that the game may change at any time (the day cycle drives the exposure).
struct RenderSettings {
  Color ambientSky = Color::Hex(0xB8C4D6);     // light from above (hemisphere)
  Color ambientGround = Color::Hex(0x6B6158);  // light bounced from below
  float ambientIntensity = 0.55f;
  Color skyZenith = Color::Hex(0x4A7BC8);
  Color skyHorizon = Color::Hex(0xC9DDF0);
  float skyExposure = 1;  // scales the sky's colours
  float exposure = 1;     // scales lit surfaces before the tone curve

  // The settings of the running World.
  static RenderSettings& Current();
};

// An unordered list whose members remember their own slot, so removal is O(1).
template <class T>
class RenderList {
 public:
  const std::vector<T*>& items() const { return items_; }
  void Add(T& item) {
    item.renderSlot_ = items_.size();
    items_.push_back(&item);
  }
  void Remove(T& item) {
    const size_t slot = item.renderSlot_;
    if (slot >= items_.size() || items_[slot] != &item) return;
    items_[slot] = items_.back();
    items_[slot]->renderSlot_ = slot;
    items_.pop_back();
    item.renderSlot_ = static_cast<size_t>(-1);
  }

 private:
  std::vector<T*> items_;
};

class RenderScene : public WorldSystem {
 public:
  static RenderScene& Of(World& world) { return world.System<RenderScene>(); }

  RenderSettings settings;
  RenderList<MeshRenderer> meshRenderers;
  RenderList<Camera> cameras;
  RenderList<Light> lights;
  RenderList<WorldText> texts;
  RenderList<Highlight> highlights;
  RenderList<CharacterRig> rigs;
};

}  // namespace engine
