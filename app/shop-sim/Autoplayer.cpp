#include "app/shop-sim/Autoplayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/shop-sim/AutoplayTill.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/checkout/CardPaymentUI.h"
#include "game/checkout/CashPaymentUI.h"
#include "game/checkout/CheckoutItem.h"
#include "game/checkout/MonitorUI.h"
#include "game/checkout/PaymentItem.h"
#include "game/core/DB.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/events/StockEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/player/ButtonsInteractionManager.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_ControlsCanvas.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/StackHandler.h"
#include "game/premises/OpClShopItem.h"
#include "game/progression/DayNightManager.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClotheCounter.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"

namespace sim {

namespace {

constexpr float kIdleSeconds = 1.0f;  // wait when there is nothing to do
constexpr float kReach = 1.6f;        // how close the bot walks to what it uses
constexpr int kMaxPressesPerVisit = 12;
constexpr float kRailDistance = 1.4f;  // where the player stands in front of a rail
constexpr float kArrived = 0.3f;
constexpr int kWrongAmountEvery = 3;    // every third card sale, the first one too, is first typed wrong
constexpr float kServeTimeout = 40.0f;  // seconds at the till for one customer at most
constexpr int kSettleFrames = 30;      // after an action that came to nothing
constexpr int kAimTries = 5;           // a second apart
constexpr float kBoxOnTop = 0.2f;       // metres higher that make a box lie on another
constexpr float kBoxFootprint = 0.4f;   // metres apart that boxes of one column are within

game::Pl_InteractionsManager* Hands(engine::World& world) {
  return world.FindObjectOfType<game::Pl_InteractionsManager>();
}

bool IsShoes(const game::ClotheData* item) { return item && item->IsShoes(); }

// A rack that can take the carried product type: empty, or holding that type with room left,
// on a stand of the right kind (on the given stand only, when there is one).
game::HangerContainer* RackFor(engine::World& world, game::ClotheDataType type, bool shoes,
                               const game::Storage* only = nullptr) {
  game::HangerContainer* empty = nullptr;
  for (game::HangerContainer* rack : world.FindObjectsOfType<game::HangerContainer>()) {
    game::Storage* stand = rack->storage.get();
    if (!stand || rack->IsRackFull() || (only && stand != only)) continue;
    const bool shoeStand = stand->storageType == game::StorageType::ShoeStand;
    if (stand->storageType == game::StorageType::Decor || shoeStand != shoes) continue;
    if (rack->clotheType == type) return rack;
    if (!empty && rack->IsRackEmpty()) empty = rack;
  }
  return empty;
}

// Another box rests on this one (boxes on the truck are inactive and lie nowhere yet).
bool IsUnderAnotherBox(const game::ClothBox& box, const std::vector<game::ClothBox*>& boxes) {
  const engine::Vec3 at = box.transform().position();
  return std::any_of(boxes.begin(), boxes.end(), [&](const game::ClothBox* other) {
    const engine::Vec3 above = other->transform().position();
    return other != &box && other->gameObject().activeInHierarchy() && above.y - at.y > kBoxOnTop &&
           std::hypot(above.x - at.x, above.z - at.z) < kBoxFootprint;
  });
}

}  // namespace

// The day is over once its clock has run out, its last customers have gone and its dirt is
// cleaned (or cleaning it has failed for too long: a sweep cut short by the day-end panel is
// tried again).
bool Autoplayer::DayOver() const {
  const double cleaningFailed = failingSince_[kCleanGoal];
  return clock_ && !clock_->isTimerActive && game::DB::CustomersInShop == 0 &&
         (!cleaning_.HasWork() || (cleaningFailed >= 0 && engine::Time::time() - cleaningFailed > kGiveUpSeconds));
}

void Autoplayer::Play(float seconds) {
  player_.SetDetour([this](engine::Vec3 from, engine::Vec3 to) { return WaysRoundTheQueue(world_, from, to); });
  clock_.Reset(world_.FindObjectOfType<game::DayNightManager>());
  const float end = engine::Time::time() + seconds;
  while (engine::Time::time() < end && !DayOver()) {
    if (!Act()) driver_.Step(static_cast<int>(kIdleSeconds / frame_));
  }
}

bool Autoplayer::Act() {
  game::Pl_InteractionsManager* hands = Hands(world_);
  if (!hands) return false;
  if (CloseTheLevelPopup()) return true;
  if (PutAwayTheDayEndPanel()) return true;
  if (game::TutorialManager* tutorial = tutorial_.Running()) return Pursue(7, [&] { return tutorial_.Act(*tutorial); });
  if (Pursue(5, [&] {
        std::string error;
        const bool hired = hiring_.HireAWorker(error);
        if (!error.empty()) Failed(error);
        return hired;
      }))
    return true;
  if (Pursue(kServeGoal, [&] { return ServeAtTheTill(); })) return true;
  if (hands->stack && !hands->stack->IsStackEmpty()) return Pursue(1, [&] { return RackTheStack(); });
  if (Pursue(kCleanGoal, [&] {
        std::string error;
        const bool cleaned = cleaning_.CleanAPatch(error);
        if (!error.empty()) Failed(error);
        return cleaned;
      }))
    return true;
  if (!hiring_.Hired(game::WorkerTypes::Restocker) && Pursue(3, [&] { return UnpackABox(); })) return true;
  if (!stats_.shopOpened) return Pursue(4, [&] { return OpenTheShop(); });
  if (Pursue(6, [&] {
        std::string error;
        const bool bought = buying_.BuyWhatIsDue(error);
        if (!error.empty()) Failed(error);
        return bought;
      }))
    return true;
  // Tidying up comes last: a loose item is sold once racked, but seldom worth a delivery's wait.
  if (!hiring_.Hired(game::WorkerTypes::Restocker) && Pursue(3, [&] { return PickUpALooseItem(); })) return true;
  return adverts_.WatchOneWorthIt(stats_.shopOpened);
}

template <class Step>
bool Autoplayer::Pursue(int goal, Step step) {
  double& since = failingSince_[goal];
  // After closing time only the customers still queueing at the till are served, and the day's
  // dirt is cleaned before it ends. A goal not tried is not failing: its failing time must not
  // run on into the next day.
  if (clock_ && !clock_->isTimerActive && goal != kServeGoal && goal != kCleanGoal) {
    since = -1;
    return false;
  }
  const int failuresBefore = stats_.failedActions;
  const bool done = step();
  if (stats_.failedActions == failuresBefore) {  // done, or nothing to do: not failing
    since = -1;
    return done;
  }
  const double now = engine::Time::time();
  if (since < 0) since = now;
  if (now - since > kGiveUpSeconds && stats_.stuckGoal.empty()) {
    stats_.stuckGoal = fmt::format("{}: {}", kGoals[goal], stats_.lastFailure);
    engine::Log::Error("autoplay: failed to {} for {:.0f} s of game time", stats_.stuckGoal, now - since);
  }
  return done;
}

// The day-end panel shows at closing time over the till's payment panels: with customers still in
// the shop or dirt on its floor it is put away (its OK keeps the end-day button) so that they can
// be served and the dirt cleaned.
bool Autoplayer::PutAwayTheDayEndPanel() {
  auto* canvas = world_.FindObjectOfType<game::GameplayCanvasManager>();
  if (!canvas || !canvas->dayEndPanel || !canvas->dayEndPanel->activeInHierarchy() ||
      (game::DB::CustomersInShop == 0 && !cleaning_.HasWork()))
    return false;
  if (!canvas->okBtn || !driver_.Tap(ObjectPath(*canvas->okBtn))) {
    Failed("cannot put away the day-end panel");
    return false;
  }
  return true;
}

// A store level reached shows its popup over the whole view until Continue is tapped.
bool Autoplayer::CloseTheLevelPopup() {
  auto* canvas = world_.FindObjectOfType<game::GameplayCanvasManager>();
  if (!canvas || !canvas->storeLevelPopup || !canvas->storeLevelPopup->activeInHierarchy()) return false;
  if (!canvas->storeLevelContBtn || !driver_.Tap(ObjectPath(*canvas->storeLevelContBtn))) {
    Failed("cannot close the store-level popup");
    return false;
  }
  driver_.Step(2);
  return true;
}

bool Autoplayer::RackTheStack(const game::Storage* only, bool price) {
  game::Pl_InteractionsManager* hands = Hands(world_);
  const game::ClotheDataType type = hands->stack->GetClotheType();
  game::HangerContainer* rack = RackFor(world_, type, IsShoes(hands->stack->GetClotheData()), only);
  if (!rack) return false;
  engine::Handle<game::HangerContainer> target(rack);
  std::string error;
  if (!WalkToFront(*rack, error) || !target || !AimPastShoppers(target->gameObject(), error)) {
    Failed(error);
    return false;
  }
  auto* buttons = world_.FindObjectOfType<game::ButtonsInteractionManager>();
  if (!buttons || !buttons->placeButton) {
    Failed("no Place button");
    return false;
  }
  const std::string placePath = ObjectPath(buttons->placeButton->gameObject());
  // A rack refused as full hides Place until the crosshair comes to it again, even when a
  // customer has since made room: the bot looks down at the floor and back, as a player would.
  if (!buttons->placeButton->gameObject().activeInHierarchy()) {
    engine::GameObject* floor = world_.CreateObject("LookAway");
    const engine::Vec3 ahead = hands->transform().position() + hands->transform().forward();
    floor->transform().SetPosition({ahead.x, 0, ahead.z});
    std::string ignored;
    player_.LookAt(*floor, ignored);
    world_.Destroy(floor);
    if (!target || !player_.Aim(target->gameObject(), error)) {
      Failed(error);
      return false;
    }
  }
  for (int i = 0; i < kMaxPressesPerVisit && hands->stack && !hands->stack->IsStackEmpty(); ++i) {
    const int before = hands->stack->GetCurrentStackCount();
    if (!driver_.Tap(placePath)) {
      if (i == 0) {
        Failed(fmt::format("the Place button did not show at \"{}\"{}", ObjectPath(target->gameObject()),
                           hands->singleItem ? " with \"" + hands->singleItem->gameObject().name + "\" in hand" : ""));
        return false;
      }
      break;
    }
    driver_.Step(2);
    if (hands->stack->GetCurrentStackCount() >= before) break;  // refused: full rack or wrong kind
    ++stats_.itemsRacked;
  }
  if (price && target && !prices_.PriceTheRack(*target, error)) Failed(error);
  return true;
}

// A customer shopping at the stand may stand in the crosshair's way: the bot waits for it to
// move on.
bool Autoplayer::AimPastShoppers(engine::GameObject& target, std::string& error) {
  const engine::Handle<engine::GameObject> wanted(&target);
  for (int tries = 0; tries < kAimTries; ++tries) {
    if (tries > 0) driver_.Step(static_cast<int>(kIdleSeconds / frame_));
    if (!wanted) break;
    if (player_.Aim(*wanted, error)) return true;
  }
  return false;
}

bool Autoplayer::WalkToFront(game::HangerContainer& rack, std::string& error) {
  // A rail is used from the side it hangs on: elsewhere the stand's own body is in the way.
  const engine::Transform& stand = rack.storage->transform();
  const engine::Vec3 rail = ScriptPlayer::AimPoint(rack.gameObject());
  engine::Vec3 out = rail - stand.position();
  out.y = 0;
  if (out.Length() < 0.05f) out = stand.forward();
  engine::Vec3 spot = rail + out.Normalized() * kRailDistance;
  return player_.WalkToPoint({spot.x, stand.position().y, spot.z}, kArrived, error);
}

bool Autoplayer::UnpackABox() {
  game::Pl_InteractionsManager* hands = Hands(world_);
  if (hands->singleItem || (hands->stack && hands->stack->IsStackFull())) return false;
  // The truck stacks its boxes in columns: a box under another cannot be aimed at, so the
  // columns are unpacked from the top.
  std::vector<game::ClothBox*> boxes = world_.FindObjectsOfType<game::ClothBox>();
  std::stable_sort(boxes.begin(), boxes.end(), [](const game::ClothBox* a, const game::ClothBox* b) {
    return a->transform().position().y > b->transform().position().y;
  });
  for (game::ClothBox* box : boxes) {
    const bool shoes = IsShoes(box->gameObject().GetComponentInChildren<game::ClotheData>(true));
    if (!IsUnderAnotherBox(*box, boxes) && RackFor(world_, box->productType, shoes)) return Unpack(*box);
  }
  return false;
}

// Items lie loose where a customer held them when the day ended (on the counter, in the queue):
// they go back into the stack, one product type at a time, and are racked from there.
bool Autoplayer::PickUpALooseItem() {
  game::Pl_InteractionsManager* hands = Hands(world_);
  auto* spawner = game::EventsManager::DOFireGetItemSpawner();
  if (hands->singleItem || !hands->stack || hands->stack->IsStackFull() || !spawner || !spawner->clotheDataParent)
    return false;
  const bool empty = hands->stack->IsStackEmpty();
  std::erase_if(outOfReach_, [](const auto& item) { return !item; });
  for (game::ClotheData* item : spawner->clotheDataParent->GetComponentsInChildren<game::ClotheData>()) {
    if (!item->pickable || (!empty && item->ClotheDataType != hands->stack->GetClotheType()) ||
        std::find(outOfReach_.begin(), outOfReach_.end(), item) != outOfReach_.end() ||
        !RackFor(world_, item->ClotheDataType, item->IsShoes()) ||
        InTheTillsLaneWhileQueued(world_, item->transform().position()))
      continue;
    engine::Handle<game::ClotheData> target(item);
    std::string error;
    if (!LeaveTheTill(world_, driver_, frame_, error) || !target ||
        !player_.WalkTo(target->gameObject(), kReach, error) || !target ||
        !AimPastLooseItems(target->gameObject(), error) || !TakeAimedItem(error)) {
      // Some lie where no one can reach them: left there, which is no failure of the bot's.
      if (target) outOfReach_.emplace_back(target);
      engine::Log::Warning("autoplay: a loose item is left where it lies: {}", error);
      driver_.Step(kSettleFrames);
      return false;
    }
    TakeLooseItemsInReach();
    return true;
  }
  return false;
}

// The others of the carried type that lie within reach go into the stack as well.
void Autoplayer::TakeLooseItemsInReach() {
  game::Pl_InteractionsManager* hands = Hands(world_);
  auto* spawner = game::EventsManager::DOFireGetItemSpawner();
  if (!spawner || !spawner->clotheDataParent || hands->stack->IsStackEmpty()) return;
  const engine::Vec3 at = hands->transform().position();
  for (game::ClotheData* item : spawner->clotheDataParent->GetComponentsInChildren<game::ClotheData>()) {
    if (hands->stack->IsStackFull()) return;
    const engine::Vec3 lies = item->transform().position();
    std::string notTaken;
    if (item->pickable && item->ClotheDataType == hands->stack->GetClotheType() &&
        std::hypot(lies.x - at.x, lies.z - at.z) < kReach && player_.Aim(item->gameObject(), notTaken))
      TakeAimedItem(notTaken);
  }
}

bool Autoplayer::TakeAimedItem(std::string& error) {
  game::Pl_InteractionsManager* hands = Hands(world_);
  const int before = hands->stack->GetCurrentStackCount();
  Press(game::Pl_InteractionsDetector::kInteractButton, 1);
  driver_.Step(10);
  if (hands->stack->GetCurrentStackCount() > before) return true;
  error = "the aimed item did not go into the stack";
  return false;
}

// A loose item between the crosshair and what it aims at (one left on the counter) is taken into
// the stack first, when the stack can hold it.
bool Autoplayer::AimPastLooseItems(engine::GameObject& target, std::string& error) {
  game::Pl_InteractionsManager* hands = Hands(world_);
  auto* spawner = game::EventsManager::DOFireGetItemSpawner();
  for (int tries = 0; tries < kMaxPressesPerVisit; ++tries) {
    if (player_.Aim(target, error)) return true;
    engine::GameObject* aimed = player_.Aimed();
    const auto* item = aimed ? aimed->GetComponent<game::ClotheData>() : nullptr;
    if (!item || !spawner || !spawner->clotheDataParent ||
        !aimed->transform().IsChildOf(spawner->clotheDataParent->transform()))
      return false;
    if (hands->singleItem || hands->stack->IsStackFull() ||
        (!hands->stack->IsStackEmpty() && item->ClotheDataType != hands->stack->GetClotheType())) {
      error += ", a loose item the carried stack cannot take";
      return false;
    }
    if (!TakeAimedItem(error)) return false;
    TakeLooseItemsInReach();
  }
  return false;
}

bool Autoplayer::Unpack(game::ClothBox& box) {
  game::Pl_InteractionsManager* hands = Hands(world_);
  engine::Handle<game::ClothBox> target(&box);
  std::string error;
  if (!LeaveTheTill(world_, driver_, frame_, error) || !target ||
      !player_.WalkTo(target->gameObject(), kReach, error) || !target ||
      !player_.Aim(target->gameObject(), error)) {
    Failed(error);
    return false;
  }
  for (int i = 0; i < kMaxPressesPerVisit && target && !hands->stack->IsStackFull(); ++i) {
    const int before = hands->stack->GetCurrentStackCount();
    Press(game::Pl_InteractionsDetector::kInteractButton, 1);
    driver_.Step(2);
    if (hands->stack->GetCurrentStackCount() == before) break;
  }
  driver_.Step(10);
  if (!target) ++stats_.boxesEmptied;
  return true;
}

bool Autoplayer::OpenTheShop() {
  auto* sign = world_.FindObjectOfType<game::OpClShopItem>();
  if (!sign) return false;
  engine::Handle<game::OpClShopItem> target(sign);
  std::string error;
  if (!player_.WalkTo(sign->gameObject(), kReach, error) || !target ||
      !player_.Aim(target->gameObject(), error)) {
    Failed(error);
    return false;
  }
  // Aimed at, the sign shows the open-shop button.
  driver_.Step(2);
  if (!target->openShopBtn || !driver_.Tap(ObjectPath(*target->openShopBtn))) {
    Failed("the open-shop button did not show at the sign");
    return false;
  }
  driver_.Step(2);
  stats_.shopOpened = target && target->isShopOpen;
  return stats_.shopOpened;
}

bool Autoplayer::ServeAtTheTill() {
  auto* counter = world_.FindObjectOfType<game::CheckoutItem>();
  if (!counter || counter->cashierOnCounter || !counter->Head() || !counter->customerSet) return false;
  // A hired cashier is on its way to the till: the bot leaves it free.
  if (!counter->playerOnCounter && (hiring_.Hired(game::WorkerTypes::Cashier) || !StepBehindTheTill())) return false;
  engine::Handle<game::CustomerAI> head(counter->Head());
  const double until = engine::Time::time() + kServeTimeout;
  while (engine::Time::time() < until && head && counter->Head() == head.get()) {
    // Either may come up mid-sale (a sale raising the level, the clock running out) and covers
    // the payment panels.
    if (CloseTheLevelPopup() || PutAwayTheDayEndPanel()) continue;
    if (world_.FindObjectOfType<game::CardPaymentUI>()) {
      TakeCard();
    } else if (world_.FindObjectOfType<game::CashPaymentUI>()) {
      GiveChange();
    } else if (!counter->isScanning) {
      // Whatever can be tapped next: an item to scan, else the payment held out.
      std::string notTapped;
      bool tapped = false;
      for (auto* item : world_.FindObjectsOfType<game::ClotheCounter>())
        if (item->touchInputObject && item->touchInputObject->activeInHierarchy() &&
            player_.TapInScene(*item->touchInputObject, notTapped)) {
          ++stats_.itemsScanned;
          tapped = true;
          break;
        }
      if (!tapped)
        for (auto* payment : world_.FindObjectsOfType<game::PaymentItem>())
          if (payment->touchInputObject && payment->touchInputObject->activeInHierarchy() &&
              player_.TapInScene(*payment->touchInputObject, notTapped))
            break;
    }
    driver_.Step();
  }
  return true;
}

bool Autoplayer::StepBehindTheTill() {
  auto* counter = world_.FindObjectOfType<game::CheckoutItem>();
  // The till takes a player with free hands: a carried stack is racked first (the next goal), or
  // put down when no rack has room for it, to be picked up again once one has.
  if (game::StackHandler* stack = Hands(world_)->stack.get(); stack && !stack->IsStackEmpty()) {
    if (RackFor(world_, stack->GetClotheType(), IsShoes(stack->GetClotheData()))) return false;
    if (!ThrowDownTheStack()) return false;
  }
  std::string error;
  // The till takes no player with a tool in hand.
  if (!cleaning_.PutBackTheMop(error)) {
    Failed(error);
    return false;
  }
  if (!counter->startPoint || !player_.WalkTo(*counter->startPoint, kReach, error) ||
      !AimPastLooseItems(counter->gameObject(), error)) {
    Failed(error.empty() ? "cannot reach the till" : error);
    return false;
  }
  // Loose items taken off the counter are racked first: the till takes a player with free hands.
  if (game::StackHandler* stack = Hands(world_)->stack.get(); stack && !stack->IsStackEmpty()) return false;
  // Aimed at with empty hands, the counter shows its tap target.
  driver_.Step(2);
  if (!counter->touchInputObject) {
    Failed("the counter showed no tap target");
    return false;
  }
  if (!player_.TapInScene(*counter->touchInputObject, error)) {
    Failed(error);
    return false;
  }
  driver_.Step(static_cast<int>(1.0f / frame_));  // the camera glides behind the till
  if (!counter->playerOnCounter) Failed("the tap on the counter did not take the player behind the till");
  return counter->playerOnCounter;
}

bool Autoplayer::ThrowDownTheStack() {
  game::StackHandler& stack = *Hands(world_)->stack;
  auto* controls = world_.FindObjectOfType<game::Pl_ControlsCanvas>();
  for (int tries = 0; tries < kMaxPressesPerVisit && !stack.IsStackEmpty(); ++tries) {
    const int before = stack.GetCurrentStackCount();
    if (!controls || !controls->throwBtn || !driver_.Tap(ObjectPath(*controls->throwBtn))) break;
    driver_.Step(kSettleFrames);
    if (stack.GetCurrentStackCount() >= before) break;
  }
  if (stack.IsStackEmpty()) return true;
  Failed("cannot put down the carried stack that no rack has room for");
  return false;
}

bool Autoplayer::TapAll(const std::string& panelPath, const std::vector<std::string>& keys) {
  for (const std::string& key : keys)
    if (!driver_.Tap(panelPath + "/" + key)) {
      Failed("cannot tap " + panelPath + "/" + key);
      return false;
    }
  return true;
}

namespace {
std::vector<std::string> KeysFor(const std::string& amount) {
  std::vector<std::string> keys;
  for (char c : amount) keys.push_back(c == '.' ? "Key_Point" : std::string("Key_") + c);
  return keys;
}
}  // namespace

bool Autoplayer::TakeCard() {
  auto* pad = world_.FindObjectOfType<game::CardPaymentUI>();
  auto* monitor = world_.FindObjectOfType<game::MonitorUI>();
  if (!pad || !monitor) return false;
  const std::string panel = ObjectPath(pad->gameObject());
  const float bill = monitor->totalBill;
  const bool testTheRefusal = cardSales_ % kWrongAmountEvery == 0;
  if (testTheRefusal) {
    const std::string wrong = fmt::format("{:.2f}", bill + 1.0f);
    if (!TapAll(panel, KeysFor(wrong)) || !TapAll(panel, {"OkayBtn"})) return false;
    if (world_.FindObjectOfType<game::CardPaymentUI>()) ++stats_.wrongAmountsRefused;
    std::vector<std::string> clear(pad->currentValue.size(), "RemoveBtn");
    if (!TapAll(panel, clear)) return false;
  }
  const float cashBefore = game::DB::Cash();
  if (!TapAll(panel, KeysFor(fmt::format("{:.2f}", bill))) || !TapAll(panel, {"OkayBtn"})) return false;
  if (game::DB::Cash() > cashBefore) ++cardSales_;
  stats_.credited += game::DB::Cash() - cashBefore;
  return true;
}

bool Autoplayer::GiveChange() {
  auto* changePanel = world_.FindObjectOfType<game::CashPaymentUI>();
  if (!changePanel) return false;
  const std::string panel = ObjectPath(changePanel->gameObject());
  std::vector<game::Cash*> pieces = changePanel->gameObject().GetComponentsInChildren<game::Cash>();
  std::sort(pieces.begin(), pieces.end(), [](auto* a, auto* b) { return a->Amount > b->Amount; });
  long cents = std::lround(changePanel->changeToReturn * 100.0);
  std::vector<std::string> taps;
  for (game::Cash* piece : pieces) {
    const long value = std::lround(piece->Amount * 100.0);
    const std::string name = ObjectPath(piece->gameObject()).substr(panel.size() + 1);
    for (; value > 0 && cents >= value; cents -= value) taps.push_back(name);
  }
  const float cashBefore = game::DB::Cash();
  if (!TapAll(panel, taps) || !TapAll(panel, {"OkayBtn"})) return false;
  stats_.credited += game::DB::Cash() - cashBefore;
  return true;
}

bool Autoplayer::Press(const char* control, int times) {
  for (int i = 0; i < times; ++i) {
    if (!driver_.Hold(control)) return false;
    driver_.Release(control);
  }
  return true;
}

void Autoplayer::Failed(std::string why) {
  ++stats_.failedActions;
  engine::Log::Warning("autoplay: {}", why);
  stats_.lastFailure = std::move(why);
  driver_.Step(30);
}

}  // namespace sim
