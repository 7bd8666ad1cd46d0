#pragma once
// Text placed in the world: price labels, box counts, speech bubbles. The text lies on its
// object's XY plane, read by a camera looking along the object's +Z, or turns to the camera.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderScene.h"

namespace engine {

class WorldText : public Component {
 public:
  enum class Facing { Fixed, Camera };
  enum class Alignment { Left, Center, Right };

  WorldText() = default;
  explicit WorldText(std::string text) { SetText(std::move(text)); }

  float size = 0.1f;  // height of a line in world units
  Color color = Color::White();
  Color background = Color::Clear();  // a panel behind the text; clear for none
  Facing facing = Facing::Fixed;
  Alignment alignment = Alignment::Center;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Changes with every SetText and is never reused, so caches can key on it.
  std::uint64_t revision() const { return revision_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderList<WorldText>;
  size_t renderSlot_ = static_cast<size_t>(-1);
  static std::uint64_t NewRevision();
  std::string text_;
  std::uint64_t revision_ = NewRevision();
};

}  // namespace engine
