/*
 * Plays the tutorial by reading what is on screen, not by a script of its steps. The owner calls
 * Running first, which tracks the step and ends the tutorial, and passes the manager it returns to
 * Act. Act tries the possible prompts in a fixed order and carries out the first that applies, so
 * each call does one thing and the next call looks at the screen afresh. Work in the shop itself,
 * such as unpacking, racking and serving, is handed to the Autoplayer. Failures are reported to it
 * too, which lets it notice a tutorial that is stuck.
 */
#include "app/shop-sim/AutoplayTutorial.h"

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/AutoplayPrices.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/core/HudCanvas.h"
#include "game/core/events/CheckoutEvents.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/StackHandler.h"
#include "game/premises/OpClShopItem.h"
#include "game/premises/ShopScreenItem.h"
#include "game/progression/TutorialBtnChecker.h"
#include "game/progression/TutorialManager.h"
#include "game/progression/TutorialUi.h"
#include "game/purchasing/PriceControllerUI.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/stock/ClothBox.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/InfoLabelItem.h"
#include "game/stock/StorageItem.h"

namespace sim {

namespace {

constexpr float kReach = 1.6f;
constexpr float kSettle = 0.3f;      // what was tapped answers: a panel opens, an item flies
constexpr float kLeaveTime = 1.5f;   // the camera glides back from the till
constexpr float kSwipePixels = 160;  // a look-around swipe
constexpr float kWalkSeconds = 0.5f;

// A null handle counts as not shown, and so does an object whose parent is inactive.
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
bool Shown(const engine::Handle<engine::Button>& button) {
  return button && button->gameObject().activeInHierarchy();
}

// Looked up afresh on each call; callers test the result for null.
game::ShopCanvas* ShopScreen() { return game::ShopCanvas::Of(game::EventsManager::DoFireGetGameplayManager()); }

}  // namespace

// Part frames are dropped: 0.5 s at 0.03 s a frame runs 16 frames.
void AutoplayTutorial::StepSeconds(float seconds) { driver_.Step(static_cast<int>(seconds / frame_)); }

// The step is logged only when it changes; lastStep starts at -1, so the first call logs as well.
game::TutorialManager* AutoplayTutorial::Running() {
  const int step = game::DB::TutorialStep();
  if (step != stats_.lastStep) {
    stats_.lastStep = step;
    engine::Log::Debug("autoplay: tutorial step {} at {:.1f} s", step, engine::Time::time());
  }
  if (step > game::GameplayManager::kLastTutorialStep) {
    // Set once: later calls find it no longer negative and keep the first time.
    if (stats_.finishedSeconds < 0) stats_.finishedSeconds = engine::Time::time();
    return nullptr;
  }
  return world_.FindObjectOfType<game::TutorialManager>();
}

// The order matters. Prompts on the screen come before anything in the shop, and the || stops at
// the first that acts. False lets the caller idle for a while before it asks again.
bool AutoplayTutorial::Act(game::TutorialManager& tutorial) {
  if (TapPanelButton(tutorial) || FollowHint(tutorial) || TapHand() || TapPulsingButton()) return true;
  // A shop screen that shows no hand is done with: what comes next lies in the shop.
  game::ShopCanvas* screen = ShopScreen();
  if (screen && screen->gameObject().activeInHierarchy()) return CloseShopScreen();
  // Goods taken out of the box are hung up, all of them, wherever the tutorial goes next.
  auto* hands = world_.FindObjectOfType<game::Pl_InteractionsManager>();
  const bool holdingGoods = hands && hands->stack && !hands->stack->IsStackEmpty();
  // A marked stand is left to Use, which racks on that stand only. Here any fitting rack will do,
  // and its price is not touched. When no rack has room this returns false and the marked item
  // gets its turn.
  if (holdingGoods && !dynamic_cast<game::StorageItem*>(Marked()) && bot_.RackTheStack(nullptr, false)) return true;
  if (game::Item* item = Marked()) return Use(*item);
  auto* counter = game::EventsManager::DoFireGetCheckoutItem();
  // Serves only when already behind the till; getting there is left to a marker on the counter.
  // Without a customer who is ready at the head of the queue, the bot waits.
  if (counter && counter->playerOnCounter && counter->Head() && counter->customerSet) return bot_.ServeAtTheTill();
  return false;
}

// Taps the first of the three buttons that is shown, one for each call.
bool AutoplayTutorial::TapPanelButton(game::TutorialManager& tutorial) {
  auto* ui = tutorial.gameObject().GetComponent<game::TutorialUi>();
  if (!ui) return false;
  for (const auto* button : {&ui->welcomeBtn1, &ui->welcomeBtn2, &ui->congratulationBtn})
    if (Shown(*button)) {
      driver_.Tap(ObjectPath((*button)->gameObject()));
      StepSeconds(kSettle);
      return true;
    }
  return false;
}

bool AutoplayTutorial::FollowHint(game::TutorialManager& tutorial) {
  const auto& hints = tutorial.tutorialObjects;
  // An index past the end of the list counts as not shown, so a shorter list does no harm.
  auto shown = [&](int index) { return index < static_cast<int>(hints.size()) && Shown(hints[index]); };
  if (shown(game::TutorialManager::kLookHint)) {
    driver_.MoveTouchpad({kSwipePixels, 0}, game::Pl_Controller::kTouchpad);
  } else if (shown(game::TutorialManager::kWalkHint)) {
    // The stick is pushed forward, held while the frames run and then released, so that the walk
    // does not run on into the next action.
    driver_.SetJoystick({0, 1}, game::Pl_Controller::kJoystick);
    StepSeconds(kWalkSeconds);
    driver_.Release(game::Pl_Controller::kJoystick);
  } else {
    return false;
  }
  StepSeconds(kSettle);
  return true;
}

// Handles one hand per call, the first that is shown. True means that a hand was found, even if
// its tap failed: the failure is reported, and Act tries nothing else in this call.
bool AutoplayTutorial::TapHand() {
  game::ShopCanvas* screen = ShopScreen();
  if (!screen) return false;
  for (const auto& hand : screen->tutHands)
    if (Shown(hand)) {
      // A hand points at the widget it belongs to.
      if (!driver_.Tap(ObjectPath(hand->transform().parent()->gameObject())))
        bot_.Failed("the widget the tutorial's hand points at took no tap");
      StepSeconds(kSettle);
      return true;
    }
  return false;
}

bool AutoplayTutorial::TapPulsingButton() {
  for (auto* checker : world_.FindObjectsOfType<game::TutorialBtnChecker>())
    if (checker->pulsing()) {
      if (!driver_.Tap(ObjectPath(checker->gameObject()))) bot_.Failed("the pulsing button took no tap");
      // Waits 1.5 s instead of the usual 0.3 s, enough for the camera to glide back when the
      // button leaves the till.
      StepSeconds(kLeaveTime);
      return true;
    }
  return false;
}

// Takes the first marked item, but a shop sign replaces whatever was found before it. With a box,
// a sign and a counter marked in that order, the box is taken, the sign replaces it and the
// counter is passed over.
game::Item* AutoplayTutorial::Marked() const {
  game::Item* marked = nullptr;
  for (const engine::WaypointIndicator* marker : world_.System<engine::UiSystem>().waypoints().items()) {
    if (!marker->gameObject().GetComponent<game::HudCanvas>()) continue;  // not the tutorial's
    // A marker is a child of what it marks, so its parent leads to the item. A parent without an
    // Item is skipped.
    engine::Transform* owner = marker->transform().parent();
    game::Item* item = owner ? owner->gameObject().GetComponent<game::Item>() : nullptr;
    // Customers come only to an open shop: the sign goes first.
    if (item && (!marked || dynamic_cast<game::OpClShopItem*>(item))) marked = item;
  }
  return marked;
}

// Picks the action by the item's type. A type not handled here is reported as a failure, so that
// it does not pass for waiting.
bool AutoplayTutorial::Use(game::Item& item) {
  auto* hands = world_.FindObjectOfType<game::Pl_InteractionsManager>();
  if (auto* box = dynamic_cast<game::ClothBox*>(&item)) return bot_.Unpack(*box);
  if (auto* stand = dynamic_cast<game::StorageItem*>(&item)) {
    // Empty hands are no failure: the bot waits until it has goods to rack.
    if (!hands || !hands->stack || hands->stack->IsStackEmpty()) return false;
    return bot_.RackTheStack(stand->storage.get(), false);
  }
  if (auto* label = dynamic_cast<game::InfoLabelItem*>(&item)) {
    auto* rack = label->gameObject().GetComponentInParent<game::HangerContainer>();
    std::string error;
    game::PriceControllerUI* panel = nullptr;
    // Each part needs the one before it: the rack to walk to, then the place in front of it from
    // which the label can be aimed at. An empty error below means that no rack was found.
    if (!rack || !bot_.WalkToFront(*rack, error) || !(panel = bot_.prices().OpenPricePanel(*label, error))) {
      bot_.Failed(error.empty() ? "the marked price label is on no rack" : error);
      return false;
    }
    driver_.Tap(ObjectPath(panel->OkBtn->gameObject()));  // seen; the price stays as it is
    return true;
  }
  if (dynamic_cast<game::OpClShopItem*>(&item)) return bot_.OpenTheShop();
  if (dynamic_cast<game::CheckoutItem*>(&item)) return bot_.StepBehindTheTill();
  // The laptop and a piece of furniture are tapped where they are.
  if (auto* laptop = dynamic_cast<game::ShopScreenItem*>(&item)) return TapInPlace(item, laptop->touchInputObject);
  if (auto* pickable = dynamic_cast<game::PickableItem*>(&item)) return TapInPlace(item, pickable->touchInputObject);
  bot_.Failed("the tutorial marks something the bot does not know: " + item.gameObject().name);
  return false;
}

// Walks up to the item, aims at it and taps the target it then shows.
bool AutoplayTutorial::TapInPlace(game::Item& item, const engine::Handle<engine::GameObject>& tapTarget) {
  engine::Handle<game::Item> target(&item);
  std::string error;
  // The walk lets the game run, and the item may be gone by the end of it. The handle is therefore
  // tested before the aim uses it.
  if (!player_.WalkTo(item.gameObject(), kReach, error) || !target || !player_.Aim(target->gameObject(), error)) {
    bot_.Failed(error);
    return false;
  }
  driver_.Step(2);  // aimed at, it shows its tap target
  if (!tapTarget || !player_.TapInScene(*tapTarget, error)) {
    bot_.Failed(error.empty() ? item.gameObject().name + " showed no tap target" : error);
    return false;
  }
  StepSeconds(kSettle);
  return true;
}

// Act calls this only after TapHand and TapPulsingButton have found nothing, so a screen still in
// use by the tutorial is not closed early.
bool AutoplayTutorial::CloseShopScreen() {
  game::ShopCanvas* screen = ShopScreen();
  if (!screen || !screen->closeBtn || !driver_.Tap(ObjectPath(screen->closeBtn->gameObject()))) {
    bot_.Failed("the shop screen would not close");
    return false;
  }
  StepSeconds(kSettle);
  return true;
}

}  // namespace sim
