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
  // A press that began this frame on this very target.
  bool IsItemClicked() const;
};

}  // namespace game
