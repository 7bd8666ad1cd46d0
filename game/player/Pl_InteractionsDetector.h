#pragma once
// Aims: a ray from the camera's centre finds the interactable under the crosshair, every
// interested component hears of it when it changes, and the "Interact" button uses it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Item;

class Pl_InteractionsDetector : public engine::Component {
 public:
  static constexpr const char* kInteractButton = "Interact";

  engine::Handle<engine::GameObject> fpsCamera;
  float rayRange = 3;
  unsigned interactionsLayerMask = 0;
  unsigned throwDetectionMask = 0;  // where the throw ray stops
  bool canInteract = false;         // detection runs only while true
  engine::Handle<Item> interactionObject;
  engine::Handle<Item> savedObject;  // the object last announced

  void Update() override;

 private:
  Item* AimedItem() const;
  // An announced object that has since been destroyed counts as a change to none.
  bool announcedSomething_ = false;
};

}  // namespace game
