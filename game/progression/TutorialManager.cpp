/*
 * Turns the stored tutorial step into what the player sees. A step event or the delayed start
 * reaches UpdateTutorial, which applies a new step once: panels and hints, markers, instruction
 * text, then hands. From then on Update works out the wanted items again in each frame, and
 * MarkOnly switches just the markers that differ from those held in marked_. A step past the last
 * clears the hands and destroys the manager's object.
 */
#include "game/progression/TutorialManager.h"

#include <fmt/format.h>

#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/HudCanvas.h"
#include "game/core/TextTables.h"
#include "game/core/events/CheckoutEvents.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PremisesEvents.h"
#include "game/core/events/ProgressionEvents.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/player/PickableItem.h"
#include "game/premises/OpClShopItem.h"
#include "game/premises/ShopScreenItem.h"
#include "game/stock/ClothBox.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/InfoLabel.h"
#include "game/stock/InfoLabelItem.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"
#include "game/stock/StorageItem.h"

namespace game {

namespace {

// The steps by what they ask for.
enum Step {
  kWelcome = 0,
  kLook = 1,
  kWalk = 2,
  kUnpack = 3,
  kRack = 4,
  kPriceLabel = 5,
  kOpenShop = 6,
  kTill = 7,
  kServe = 8,
  kCongratulation = 9,
  kLaptop = 10,
  kAddProduct = 11,
  // Steps 12, 13 and 15 have no name here. The first two fall in the range from kAddProduct to
  // kBuy that Wanted tests, and 15 gets no marker.
  kBuy = 14,
  kUnpackDelivery = 16,
  kOver = GameplayManager::kLastTutorialStep + 1,
};

// The stand a new game starts with: the tutorial's rack.
constexpr ClotheDataType kTutorialStand = ClotheDataType::ClothesRack1;

// Null when the item has no HUD element or that element carries no HudCanvas, so callers test the
// result before setting a count.
HudCanvas* HudOf(const Item& item) {
  return item.hudElement ? item.hudElement->GetComponent<HudCanvas>() : nullptr;
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

Storage* FirstStandOf(ClotheDataType type) {
  const auto* stands = EventsManager::DoFireGetAllStorages();
  if (!stands) return nullptr;
  for (const auto& stand : *stands)
    if (stand && stand->productType == type) return stand.get();
  return nullptr;
}

// Empty racks and racks without a label to interact with are passed over. Null therefore means
// that this stand has nothing to price yet, and PriceLabelToSet goes on to the others.
InfoLabelItem* FirstPriceLabel(const Storage& stand) {
  for (const auto& rack : stand.HangerContainers)
    if (rack && !rack->IsRackEmpty() && rack->infoLabel && rack->infoLabel->OnPriceLabelInteract)
      return rack->infoLabel->OnPriceLabelInteract.get();
  return nullptr;
}

// The tutorial's stand's label, or, when the player stocked another stand, that one's.
InfoLabelItem* PriceLabelToSet() {
  if (const Storage* stand = FirstStandOf(kTutorialStand))
    if (InfoLabelItem* label = FirstPriceLabel(*stand)) return label;
  const auto* stands = EventsManager::DoFireGetAllStorages();
  if (!stands) return nullptr;
  for (const auto& stand : *stands)
    if (InfoLabelItem* label = stand ? FirstPriceLabel(*stand) : nullptr) return label;
  return nullptr;
}

template <class T>
T* FirstLive(const std::vector<engine::Handle<T>>& list) {
  for (const auto& entry : list)
    if (entry) return entry.get();
  return nullptr;
}

// Cloth boxes come first even when furniture is allowed. A furniture box is not returned itself:
// the marker needs an Item, which is the PickableItem on the same object.
Item* BoxToUnpack(bool orFurniture) {
  ItemSpawner* spawner = EventsManager::DOFireGetItemSpawner();
  if (!spawner) return nullptr;
  if (ClothBox* box = FirstLive(spawner->SpawnedBoxes)) return box;
  if (!orFurniture) return nullptr;
  FurnitureBox* furniture = FirstLive(spawner->SpawnedFurnitureBoxes);
  return furniture ? furniture->gameObject().GetComponent<PickableItem>() : nullptr;
}

// The sign while the shop is closed: no customer comes to be served until it is open.
Item* SignIfClosed() {
  OpClShopItem* sign = EventsManager::DoFireGetOpClShopItem();
  return sign && !sign->isShopOpen ? sign : nullptr;
}

}  // namespace

void TutorialManager::OnEnable() {
  EventsManager::OnTutorialStepUpdate.Add(this, &TutorialManager::UpdateTutorial);
}

void TutorialManager::OnDisable() {
  EventsManager::OnTutorialStepUpdate.Remove(this, &TutorialManager::UpdateTutorial);
  // The markers sit on other objects and would stay lit without this. After enabling again, Update
  // sets them anew, although UpdateTutorial ignores a step it has already applied.
  MarkOnly({nullptr, nullptr});
}

void TutorialManager::Start() {
  Show(blocker, false);
  const GameplayManager* gameplay = EventsManager::DoFireGetGameplayManager();
  // Fetched only once. If there is no gameplay manager or UI manager at this point,
  // ShopScreenShown stays false and the laptop stays the wanted item through steps 11 to 14.
  if (gameplay && gameplay->uiManager) shopScreen_ = gameplay->uiManager->shopCanvas;
  Invoke(kStartDelay, [this] {
    started_ = true;
    UpdateTutorial();
  });
}

void TutorialManager::UpdateTutorial() {
  if (!started_) return;  // the delayed start applies whatever step is stored by then
  const int step = DB::TutorialStep();
  // An event that repeats the applied step must not replay the instruction animation or rebuild
  // the panels.
  if (step == step_) return;
  // Stored before the calls below because ShowHands reads step_ and not the local value.
  step_ = step;
  SetTutorialObject(step);
  if (step >= kOver) return;
  SetTutorialInstructions(step);
  ShowHands();
  for (const auto& marked : marked_)  // a marker kept from the step before counts this one
    if (HudCanvas* hud = marked ? HudOf(*marked) : nullptr) SetHudTutCount(*hud);
}

void TutorialManager::SetTutorialObject(int step) {
  Show(blocker, step == kWelcome || step == kCongratulation);
  // Objects 0 to 2 each show during the step stored at their index, and object 3 during step 9. At
  // step 1, for example, only the look hint is active. Entries beyond the fourth stay hidden, and
  // the i < 3 test keeps them from reading past this array.
  const int shownObject[] = {kWelcomeObject, kLookHint, kWalkHint};
  for (int i = 0; i < static_cast<int>(tutorialObjects.size()); ++i) {
    const bool shown = i == kCongratulationObject ? step == kCongratulation : i < 3 && step == shownObject[i];
    Show(tutorialObjects[i], shown);
  }
  MarkOnly(Wanted(step));
  if (step >= kOver) {
    // Whatever step past the end was stored, step_ becomes kOver, which makes Update return early
    // if it still runs before the object is gone.
    step_ = kOver;
    for (int i = 0; i < kHands; ++i) EventsManager::DoFireOnTutHandUpdate(i, false);
    engine::Destroy(&gameObject());
  }
}

void TutorialManager::SetTutorialInstructions(int step) {
  if (stepAnim) stepAnim->Play(kUpdateState, 0, 0);
  // With 18 instruction texts the total is 18 - 2 = 16, so step 3 shows as "3/16".
  if (instructionCountText) instructionCountText->SetText(fmt::format("{}/{}", step, InstructionTotal()));
  // Read when shown, so a language chosen since shows from the next step on.
  if (instructionInfoText)
    instructionInfoText->SetText(RuntimeLanguageUpdater::instance()->tutorialDataSO.GetLanguageByIds(step + 1));
}

void TutorialManager::SetHudTutCount(HudCanvas& hudCanvas) const { hudCanvas.SetTutCount(InstructionTotal()); }

void TutorialManager::Update() {
  if (!started_ || step_ >= kOver) return;
  const bool shown = ShopScreenShown();
  // The hands are sent again only in the frame where the screen changes from hidden to shown, not
  // in every frame it stays open.
  if (shown != shopScreenShown_) {
    shopScreenShown_ = shown;
    if (shown) ShowHands();  // the screen heard nothing while it was closed
  }
  // Boxes, labels and the shop sign can change without a step event, so the wanted items are
  // looked up each frame. MarkOnly leaves markers that are still right untouched.
  MarkOnly(Wanted(step_));
}

bool TutorialManager::ShopScreenShown() const { return shopScreen_ && shopScreen_->activeInHierarchy(); }

// One hand at most is on: step 12 turns on hand 1, since 11 + 1 = 12, and turns off hands 0, 2 and
// 3. Outside steps 11 to 14 all four are off.
void TutorialManager::ShowHands() {
  for (int i = 0; i < kHands; ++i) EventsManager::DoFireOnTutHandUpdate(i, step_ == kFirstHandStep + i);
}

std::array<Item*, 2> TutorialManager::Wanted(int step) const {
  switch (step) {
    case kUnpack: return {BoxToUnpack(false), nullptr};
    case kRack: {
      Storage* stand = FirstStandOf(kTutorialStand);
      return {stand ? stand->gameObject().GetComponent<StorageItem>() : nullptr, nullptr};
    }
    case kPriceLabel: return {PriceLabelToSet(), nullptr};
    case kOpenShop: return {EventsManager::DoFireGetOpClShopItem(), nullptr};
    // The one step that can fill both places: the till, and the sign for as long as the shop is
    // closed.
    case kTill: return {EventsManager::DoFireGetCheckoutItem(), SignIfClosed()};
    case kServe: return {SignIfClosed(), nullptr};
    case kLaptop: return {EventsManager::DoFireGetLaptopItem(), nullptr};
    case kUnpackDelivery: return {BoxToUnpack(true), nullptr};
    default:
      if (step >= kAddProduct && step <= kBuy && !ShopScreenShown())
        return {EventsManager::DoFireGetLaptopItem(), nullptr};
      return {nullptr, nullptr};
  }
}

// Moves the markers from the current set to the wanted one. If the till and the sign are marked
// and the shop opens, the sign's HUD goes off and the till's is not touched.
void TutorialManager::MarkOnly(const std::array<Item*, 2>& wanted) {
  auto isWanted = [&](const Item* item) { return item && (item == wanted[0] || item == wanted[1]); };
  // Dropping comes before adding so that a slot is free for each new item.
  for (auto& marked : marked_)
    if (marked && !isWanted(marked.get())) {
      marked->SetHud(false);
      marked.Reset(nullptr);
    }
  for (Item* item : wanted) {
    if (!item || (marked_[0].get() == item) || (marked_[1].get() == item)) continue;
    // The second slot is free whenever the first is taken: what is still marked is also wanted, at
    // most two items are wanted, and this one is not marked yet.
    auto& slot = marked_[0] ? marked_[1] : marked_[0];
    slot.Reset(item);
    item->SetHud(true);
    if (HudCanvas* hud = HudOf(*item)) SetHudTutCount(*hud);
  }
}

}  // namespace game
