#pragma once
// The player's screen layer: joystick, touchpad and buttons, the crosshair with the aimed
// object's name, the instruction line, the throw button and the press-and-hold ring. It keeps
// them in step with what the player aims at and carries.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Image;
class Text;
class Touchpad;
}  // namespace engine

namespace game {

class Item;
class PickableItem;
class Pl_InteractionsManager;
class Throwable;

class Pl_ControlsCanvas : public engine::Component {
 public:
  engine::Handle<engine::GameObject> joystick;
  engine::Handle<engine::Touchpad> touchPad;
  engine::Handle<engine::GameObject> instruction;  // the instruction panel
  engine::Handle<engine::Text> instructionText;
  engine::Handle<engine::GameObject> interactButton;  // the on-screen control "Interact"
  engine::Handle<engine::GameObject> throwBtn;
  engine::Handle<engine::Animator> crosshairAnim;   // states "Aim" and "NoAim"
  engine::Handle<engine::Text> interactionInfoTxt;  // the aimed object's name
  engine::Handle<engine::GameObject> crossHairFillerObj;
  engine::Handle<engine::Image> crossHairFillerImg;
  engine::Handle<Pl_InteractionsManager> p_InteractionsManager;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void UpdateInteractionUI(Item* item);
  void SetInteractBtn(Item* item);
  void SetInstruction(Item* item);
  void ItemPick(PickableItem* item);
  void ItemThrow(Throwable* throwable);
  void UpdateSensitivity(float value);
  void ItemThrowBtnPress();
  // Hides the instruction panel and empties both texts.
  void ClearTexts();

 private:
  Pl_InteractionsManager* Hands();
};

}  // namespace game
