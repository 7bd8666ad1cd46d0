#pragma once
// The context buttons of the gameplay canvas: Place the top of the carry stack on the aimed
// rack, Take the rack's top item onto the stack, Open/Close the lid of a held furniture box and
// put a held shop tool back. Every placement rule of racks, shoe stands and mannequins lives here.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ClothBox;
class HangerContainer;
class Item;
class OpenCloseAnimation;
class PickableItem;
class Pl_InteractionsManager;
class Throwable;

class ButtonsInteractionManager : public engine::Component {
 public:
  engine::Handle<engine::Button> openCloseButton;
  engine::Handle<engine::Button> placeButton;
  engine::Handle<engine::Button> takeButton;
  engine::Handle<engine::Button> pickDismissButton;  // put a held tool back
  engine::Handle<engine::Text> text;                 // the Open/Close label
  engine::Handle<HangerContainer> rack;              // the rack under the crosshair
  engine::Handle<Pl_InteractionsManager> p_InteractionsManager;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnItemInteract(Item* item);
  void OnItemPickSingle(PickableItem* item);
  void OnItemThrow(Throwable* throwable);
  void OnDestroyBox(ClothBox* box);

  void OnPlaceBtnTapped();
  void OnTakeBtnTapped();
  void OnOpenBtnTapped();
  // Put back: the held tool goes home and the hands are empty.
  void OnPickDismissBtnTapped();
  // "Open" while the held box's lid is closed, "Close" otherwise.
  void SetTextOnBtn();

  void EnablePlaceBtn(bool enable);
  void EnableTakeBtn(bool enable);
  void EnableOpenCloseBtn(bool enable);
  void UpdateStoreItemBtn(bool enable);

 private:
  Pl_InteractionsManager* Hands();
  void PlaceInRack(HangerContainer& target);
  void AddItemToRack(HangerContainer& target);
  // The lid of the single held object, or null.
  OpenCloseAnimation* HeldLid();
};

}  // namespace game
