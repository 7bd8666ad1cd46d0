/*
 * Plays at most one advert per call through the interface, by tapping its button and stepping
 * frames. WatchOneWorthIt tries the bank, then the delivery, then the faster day, and stops at the
 * first that was watched. Each of them ends in Watch, which looks for the panel the tap brought
 * up. The waits between adverts are in game time: nextTry_ holds back every kind after none had
 * loaded, nextCash_ and nextEnergy_ one bank each.
 */
#include "app/shop-sim/AutoplayAdverts.h"

#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/core/DB.h"
#include "game/progression/TopBarCanvas.h"
#include "game/purchasing/Delivery.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/services/HouseAdvertPanel.h"

namespace sim {

namespace {
constexpr float kAdvertTimeout = game::HouseAdvertPanel::kSeconds + 2;  // real seconds
constexpr const char* kShopScreenClose = "ShopCanvas/Blocker/Window/CloseBtn";
}  // namespace

bool AutoplayAdverts::WatchOneWorthIt(bool shopOpen) {
  if (engine::Time::time() < nextTry_) return false;
  // The faster day from the second day on, once the first has shown the shop at its own pace.
  const bool raise = shopOpen && game::DB::FirstDay() == 1;
  return TopUpAtTheBank() || SpeedUpADelivery() || (raise && RaiseTheSpeed());
}

bool AutoplayAdverts::TopUpAtTheBank() {
  const double now = engine::Time::time();
  // Cash goes before energy: with 30 cash and 10 energy, both short, this call asks for the cash
  // advert only. The limits themselves are not short, so 40 cash asks for nothing.
  const bool cash = game::DB::Cash() < kShortOfCash && now >= nextCash_;
  const bool energy = game::DB::Energy() < kShortOfEnergy && now >= nextEnergy_;
  if (!cash && !energy) return false;
  if (!driver_.Tap(cash ? "TopBarCanvas/Cash" : "TopBarCanvas/Energy")) return false;
  driver_.Step(2);
  const bool watched = Watch(cash ? "CashBank/WatchAdBtn" : "EnergyBank/WatchAdBtn");
  // The reward closes the shop screen; without one it is still open.
  if (game::ShopCanvas::Shown()) {
    driver_.Tap(kShopScreenClose);
    driver_.Step(2);
  }
  // The clock is read again rather than taken from now, so the wait counts from after the advert.
  // A try that showed none leaves the wait as it was.
  if (watched) (cash ? nextCash_ : nextEnergy_) = engine::Time::time() + kBankEverySeconds;
  return watched;
}

bool AutoplayAdverts::SpeedUpADelivery() {
  game::Delivery* card = game::Delivery::instance.get();
  // A delivery with 14 seconds left is left to run out; one with 15 is worth the advert.
  if (!card || !card->isTimerActive || card->timer < kWorthAnAdvert || !card->speedUpAdBtn) return false;
  return Watch(ObjectPath(card->speedUpAdBtn->gameObject()));
}

bool AutoplayAdverts::RaiseTheSpeed() {
  game::TopBarCanvas* bar = game::TopBarCanvas::instance.get();
  if (!bar || !bar->speed2xBtn || !bar->speed2xBtn->gameObject().activeInHierarchy()) return false;
  return Watch(ObjectPath(bar->speed2xBtn->gameObject()));
}

bool AutoplayAdverts::Watch(const std::string& button) {
  if (!driver_.Tap(button)) return false;
  driver_.Step(2);
  auto* advert = world_.FindObjectOfType<game::HouseAdvertPanel>();
  if (!advert) {
    // Nothing had loaded: the tap asked for one; try again later.
    ++stats_.unavailable;
    nextTry_ = engine::Time::time() + kRetrySeconds;
    return false;
  }
  // The handle turns empty when the panel goes, which ends the loop early; the frame count bounds
  // the wait if it stays.
  engine::Handle<game::HouseAdvertPanel> watching(advert);
  const int frames = static_cast<int>(kAdvertTimeout / frame_);
  for (int f = 0; f < frames && watching; ++f) driver_.Step();
  ++stats_.watched;
  return true;
}

}  // namespace sim
