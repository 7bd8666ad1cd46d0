/*
 * Turns gameplay events into the visibility of four buttons, and taps on them into moves between
 * the hands and the aimed rack. OnItemInteract remembers the rack and sets Place and Take; pick,
 * throw and destroy events drive the lid and put-back buttons. Visibility only reflects the last
 * event, so the tap handlers test again what they need. Placing runs OnPlaceBtnTapped, PlaceInRack
 * and AddItemToRack in that order, each relying on the tests of the one before.
 */
#include "game/player/ButtonsInteractionManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageUpdater.h"
#include "game/core/TextTables.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/player/MannequinRule.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/StackHandler.h"
#include "game/player/Throwable.h"
#include "game/premises/OpenCloseAnimation.h"
#include "game/premises/StandAnimation.h"
#include "game/premises/StoreItem.h"
#include "game/stock/ClotheData.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/PlayerMessage.h"
#include "game/stock/StackPick.h"
#include "game/stock/Storage.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// Adds a listener on each call, so it belongs in Start: from OnEnable, one tap would run the
// method once per enabling. The captured handle lets a button outlive the manager.
template <class F>
void OnClick(const engine::Handle<engine::Button>& button, ButtonsInteractionManager* self, F method) {
  if (!button) return;
  engine::Handle<ButtonsInteractionManager> handle(self);
  button->onClick.AddListener([handle, method] {
    if (handle) (handle.get()->*method)();
  });
}

}  // namespace

// Each Add needs its Remove in OnDisable, or a disabled manager would go on reacting.
void ButtonsInteractionManager::OnEnable() {
  if (text) SetTranslatedText(*text, "Open");
  EventsManager::OnItemInteract.Add(this, &ButtonsInteractionManager::OnItemInteract);
  EventsManager::OnItemPickSingle.Add(this, &ButtonsInteractionManager::OnItemPickSingle);
  EventsManager::OnItemThrow.Add(this, &ButtonsInteractionManager::OnItemThrow);
  EventsManager::OnDestroyBox.Add(this, &ButtonsInteractionManager::OnDestroyBox);
  EventsManager::OnUpdateStoreItemBtn.Add(this, &ButtonsInteractionManager::UpdateStoreItemBtn);
}

void ButtonsInteractionManager::OnDisable() {
  EventsManager::OnItemInteract.Remove(this, &ButtonsInteractionManager::OnItemInteract);
  EventsManager::OnItemPickSingle.Remove(this, &ButtonsInteractionManager::OnItemPickSingle);
  EventsManager::OnItemThrow.Remove(this, &ButtonsInteractionManager::OnItemThrow);
  EventsManager::OnDestroyBox.Remove(this, &ButtonsInteractionManager::OnDestroyBox);
  EventsManager::OnUpdateStoreItemBtn.Remove(this, &ButtonsInteractionManager::UpdateStoreItemBtn);
}

void ButtonsInteractionManager::Start() {
  OnClick(placeButton, this, &ButtonsInteractionManager::OnPlaceBtnTapped);
  OnClick(takeButton, this, &ButtonsInteractionManager::OnTakeBtnTapped);
  OnClick(openCloseButton, this, &ButtonsInteractionManager::OnOpenBtnTapped);
  OnClick(pickDismissButton, this, &ButtonsInteractionManager::OnPickDismissBtnTapped);
  Hands();
}

// Looked up again whenever the handle is empty, so hands that appear later are still found; the
// result can be null.
Pl_InteractionsManager* ButtonsInteractionManager::Hands() {
  if (!p_InteractionsManager) p_InteractionsManager = EventsManager::GetPl_InteractionManager();
  return p_InteractionsManager.get();
}

void ButtonsInteractionManager::EnablePlaceBtn(bool enable) { Show(placeButton, enable); }
void ButtonsInteractionManager::EnableTakeBtn(bool enable) { Show(takeButton, enable); }
void ButtonsInteractionManager::EnableOpenCloseBtn(bool enable) { Show(openCloseButton, enable); }
void ButtonsInteractionManager::UpdateStoreItemBtn(bool enable) { Show(pickDismissButton, enable); }

void ButtonsInteractionManager::OnItemInteract(Item* item) {
  // Null for a null item or one that is no rack, which hides both buttons below. With a single
  // object in the hands they are hidden too, but rack stays set for OnOpenBtnTapped.
  rack = dynamic_cast<HangerContainer*>(item);
  Pl_InteractionsManager* hands = Hands();
  if (rack && hands && !hands->singleItem) {
    EnablePlaceBtn(!hands->IsStackEmpty());
    EnableTakeBtn(!rack->IsRackEmpty() && !hands->IsStackFull());
    return;
  }
  EnablePlaceBtn(false);
  EnableTakeBtn(false);
}

void ButtonsInteractionManager::OnDestroyBox(ClothBox*) { EnableOpenCloseBtn(false); }

namespace {
bool IsLiddedFurnitureBox(const engine::GameObject& object) {
  const auto* box = object.GetComponent<FurnitureBox>();
  return box && box->boxType == BoxType::OpenClose;
}
}  // namespace

void ButtonsInteractionManager::OnItemPickSingle(PickableItem* item) {
  if (!item) return;
  if (IsLiddedFurnitureBox(item->gameObject())) {
    EnableOpenCloseBtn(true);
    SetTextOnBtn();
  } else if (auto* tool = item->gameObject().GetComponent<StoreItem>()) {
    if (tool->standAnimation) tool->standAnimation->StartLerping();
    UpdateStoreItemBtn(true);
  }
}

void ButtonsInteractionManager::OnPickDismissBtnTapped() {
  Pl_InteractionsManager* hands = Hands();
  StoreItem* tool = hands ? hands->GetStoreItem() : nullptr;
  UpdateStoreItemBtn(false);
  if (!tool) return;
  if (tool->standAnimation) tool->standAnimation->ResetLerping();
  PickableItem& held = *hands->singleItem;
  // A flight still running could land the tool at its old goal after the return, so it is stopped
  // first.
  held.StopHandFlight();
  held.ResetPickableItem();
  tool->ResetToOriginalState();
}

// AddItemToRack fires this event for placed clothes too, so the lid button is hidden only for a
// lidded box.
void ButtonsInteractionManager::OnItemThrow(Throwable* throwable) {
  if (throwable && IsLiddedFurnitureBox(throwable->gameObject())) EnableOpenCloseBtn(false);
}

OpenCloseAnimation* ButtonsInteractionManager::HeldLid() {
  Pl_InteractionsManager* hands = Hands();
  return hands && hands->singleItem ? hands->singleItem->gameObject().GetComponent<OpenCloseAnimation>()
                                    : nullptr;
}

void ButtonsInteractionManager::SetTextOnBtn() {
  const OpenCloseAnimation* lid = HeldLid();
  // No lid in the hands reads as closed, so once an opened box has left them the label returns to
  // "Open".
  if (text) SetTranslatedText(*text, !lid || lid->animState == AnimState::Close ? "Open" : "Close");
}

void ButtonsInteractionManager::OnOpenBtnTapped() {
  OpenCloseAnimation* lid = HeldLid();
  if (!lid) return;
  if (lid->animState == AnimState::Close) {
    lid->animState = AnimState::Open;
    lid->PlayAnimation();  // a furniture box lets its stand out and leaves the hands
    if (rack) EnablePlaceBtn(true);
  } else {
    lid->animState = AnimState::Close;
    lid->PlayAnimation();
    EnablePlaceBtn(false);
  }
  SetTextOnBtn();
}

void ButtonsInteractionManager::OnPlaceBtnTapped() {
  HangerContainer* target = rack.get();
  Pl_InteractionsManager* hands = Hands();
  if (!target || !hands || !hands->stack) return;
  target->SetData();
  const StackHandler& stack = *hands->stack;
  const ClotheData* top = stack.GetClotheData();
  if (!target->IsRackFull() && top) {
    PlaceInRack(*target);
    return;
  }
  // Reached with nothing on the stack or with a full rack. The order of the tests picks the
  // message: a full cloth stand with shoes on top of the stack reports the shoes, not the lack of
  // room.
  EnablePlaceBtn(false);
  const Storage* stand = target->storage.get();
  // A rack without a storage counts as Decor, so neither stand rule applies to it.
  const StorageType kind = stand ? stand->storageType : StorageType::Decor;
  if (!top)
    ShowPlayerMessage(Tr("You got nothing to Hang"));
  else if (kind == StorageType::ShoeStand && !top->IsShoes())
    ShowPlayerMessage(Tr("Cannot place cloths in Shoe Stand"));
  else if (kind == StorageType::ClothStand && top->IsShoes())
    ShowPlayerMessage(Tr("Cannot place shoes in Cloth Stand"));
  else if (target->mannequin)
    ShowPlayerMessage(Tr("Cannot Place Here"));
  else
    ShowPlayerMessage(Tr("This Stand is Full"));
}

// Call it only after the tests in OnPlaceBtnTapped: the hands, the stack and its top item are used
// here unchecked.
void ButtonsInteractionManager::PlaceInRack(HangerContainer& target) {
  const ClotheData& top = *Hands()->stack->GetClotheData();
  const Storage* stand = target.storage.get();
  const StorageType kind = stand ? stand->storageType : StorageType::Decor;
  if (kind == StorageType::ShoeStand && !top.IsShoes()) {
    ShowPlayerMessage(Tr("This Stand can only be used for Shoes"));
    return;
  }
  if (kind == StorageType::ClothStand && top.IsShoes()) {
    ShowPlayerMessage(Tr("This Stand can only be used for Cloths"));
    return;
  }
  // None sets no limit; otherwise the rack takes only its own kind. The button is hidden because
  // another tap with the same top item would be refused again.
  if (target.clotheType != ClotheDataType::None && top.ClotheDataType != target.clotheType) {
    EnablePlaceBtn(false);
    ShowPlayerMessage(TrFormat("This Stand can only be used for {0}", ProductName(target.clotheType)));
    return;
  }
  if (target.mannequin && stand) {
    const MannequinVerdict verdict = MannequinSpotIsNotAvailable(*stand, top, target);
    // A verdict may come without a message; the placement is then refused in silence and only the
    // button goes.
    if (verdict.refused) {
      EnablePlaceBtn(false);
      if (!verdict.message.empty()) ShowPlayerMessage(Tr(verdict.message));
      return;
    }
  }
  AddItemToRack(target);
}

void ButtonsInteractionManager::AddItemToRack(HangerContainer& target) {
  StackHandler& stack = *Hands()->stack;
  // The item leaves the stack before it joins the rack, and nothing after this refuses it, so
  // every placement rule has to be tested earlier.
  ClotheData* item = stack.RemoveFromStack(nullptr);
  if (!item) return;
  // The arms and the throw button react as after a throw.
  if (auto* throwable = item->gameObject().GetComponent<Throwable>())
    EventsManager::DoFireOnItemThrow(throwable);
  target.AddToRack(*item);
  // Read after the removal: placing the last item hides Place, while Take shows because the rack
  // has just received something.
  if (stack.IsStackEmpty()) EnablePlaceBtn(false);
  EnableTakeBtn(true);
}

void ButtonsInteractionManager::OnTakeBtnTapped() {
  HangerContainer* target = rack.get();
  Pl_InteractionsManager* hands = Hands();
  if (!target || !hands || !hands->stack) return;
  // Take is not refreshed here after a successful pick, so a tap can come with the stack already
  // full.
  if (hands->IsStackFull()) {
    EnableTakeBtn(false);
    ShowPlayerMessage(Tr("Stack is Full!"));
    return;
  }
  ClotheData* candidate = target->TryGetClothe();
  if (!candidate) {
    EnableTakeBtn(false);
    ShowPlayerMessage(Tr("All Products Taken"));
    return;
  }
  if (!PickOntoStack(*candidate)) return;  // refused: the pick told the player why
  candidate->AnimateClothe(false);
  // Removed only once the pick is accepted, so a refused garment stays on the rack.
  target->RemoveFromStorage(*candidate);
  EnablePlaceBtn(true);
  EventsManager::DoFireSetPriceLabelsActiveState();
}

}  // namespace game
