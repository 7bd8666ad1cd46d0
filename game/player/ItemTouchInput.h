#pragma once
// An object's tap target: shown while the object is aimed at; a tap on it uses the object.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Item;

// Taps farther than this from the camera do not count.
constexpr float kTouchRange = 10;

class ItemTouchInput : public engine::Component {
 public:
  engine::Handle<Item> item;
  unsigned touchInputLayerMask = 0;

  void Update() override;
  // A tap ended this frame on this very target. A look swipe that starts on it is not a tap.
  bool IsItemClicked() const;
};

}  // namespace game
