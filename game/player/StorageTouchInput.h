#pragma once
// A stand's tap target: pressing and holding on it fills the ring around the crosshair, and a
// full ring picks the stand up. Releasing early loses the progress.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

namespace game {

class Item;

class StorageTouchInput : public engine::Component {
 public:
  engine::Handle<Item> item;
  unsigned touchInputLayerMask = 0;
  float fillSpeed = 2;  // ring fill per second
  engine::Handle<engine::GameObject> crossHairFillerObj;
  engine::Handle<engine::Image> crossHairFiller;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  bool IsHeldOnTarget() const;
  void ResetFiller();

 private:
  float fill_ = 0;
  bool filling_ = false;
};

}  // namespace game
