#pragma once
// Everything the player can aim at and use. The aimed object switches its outline and tap target
// on; Interact() is the action of the Interact button or of a tap on the target.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Highlight.h"

namespace game {

class IInteractable {
 public:
  virtual void Interact() = 0;

 protected:
  ~IInteractable() = default;
};

class Item : public engine::Component, public IInteractable {
 public:
  std::string infoName;                           // shown under the crosshair while aimed at
  std::string instruction;                        // instruction line while aimed at
  engine::Handle<engine::Highlight> highlighter;  // the outline; shown while enabled
  engine::Handle<engine::GameObject> hudElement;  // waypoint indicator switched by the tutorial

  virtual void SetHighlighter(bool activeStatus) = 0;
  void Interact() override = 0;

  void SetHud(bool activeStatus) { SetObjectActive(hudElement, activeStatus); }

 protected:
  void SwitchOutline(bool on) {
    if (highlighter) highlighter->SetEnabled(on);
  }
  // Shows or hides an optional part of the object (tap target, indicator).
  static void SetObjectActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
  }
};

}  // namespace game
