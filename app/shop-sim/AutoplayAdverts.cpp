#include "app/shop-sim/AutoplayAdverts.h"

#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "game/purchasing/Delivery.h"
#include "game/services/HouseAdvertPanel.h"

namespace sim {

namespace {
constexpr float kAdvertTimeout = game::HouseAdvertPanel::kSeconds + 2;  // real seconds
}  // namespace

bool AutoplayAdverts::SpeedUpADelivery() {
  game::Delivery* card = game::Delivery::instance.get();
  if (!card || !card->isTimerActive || card->timer < kWorthAnAdvert || !card->speedUpAdBtn) return false;
  if (engine::Time::time() < nextTry_) return false;
  if (!driver_.Tap(ObjectPath(card->speedUpAdBtn->gameObject()))) return false;
  driver_.Step(2);
  auto* advert = world_.FindObjectOfType<game::HouseAdvertPanel>();
  if (!advert) {
    // Nothing had loaded: the tap asked for one; try again later.
    ++stats_.unavailable;
    nextTry_ = engine::Time::time() + kRetrySeconds;
    return false;
  }
  engine::Handle<game::HouseAdvertPanel> watching(advert);
  const int frames = static_cast<int>(kAdvertTimeout / frame_);
  for (int f = 0; f < frames && watching; ++f) driver_.Step();
  ++stats_.watched;
  return true;
}

}  // namespace sim
