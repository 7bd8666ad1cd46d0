#pragma once
// Everything the player can aim at and use. The aimed object switches its outline and tap target
// on; Interact() is the action of the Interact button or of a tap on the target.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Highlight.h"
#include "game/core/ClotheDataType.h"
#include "game/core/TextTables.h"

namespace game {

class IInteractable {
 public:
  virtual void Interact() = 0;

 protected:
  ~IInteractable() = default;
};

class Item : public engine::Component, public IInteractable {
 public:
  // Shown under the crosshair while aimed at, in the player's language: the product's name when
  // the item stands for a product, else infoName (English, looked up in the labels table).
  std::string infoName;
  ClotheDataType infoProduct = ClotheDataType::None;
  std::string instruction;  // instruction line while aimed at (English, looked up)
  engine::Handle<engine::Highlight> highlighter;  // the outline; shown while enabled
  engine::Handle<engine::GameObject> hudElement;  // waypoint indicator switched by the tutorial

  virtual void SetHighlighter(bool activeStatus) = 0;
  void Interact() override = 0;

  void SetHud(bool activeStatus) { SetObjectActive(hudElement, activeStatus); }
  std::string_view InfoText() const {
    return infoProduct != ClotheDataType::None ? ProductName(infoProduct) : Tr(infoName);
  }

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
