#pragma once
// The bot's adverts, watched to the end when it has nothing else to do: the bank's cash advert
// when it runs short of cash to stock with, the energy advert when energy runs low, the delivery
// card's advert while a delivery still has a long way to go, and, from the second day, the faster
// day once the shop is open. It counts the adverts watched; the report has what they gave, by kind.
#include <string>

namespace engine {
class UiDriver;
class World;
}  // namespace engine

namespace sim {

struct AdvertStats {
  int watched = 0;      // to the end
  int unavailable = 0;  // asked for while none had loaded
};

class AutoplayAdverts {
 public:
  static constexpr float kWorthAnAdvert = 15;   // seconds of delivery left
  static constexpr float kRetrySeconds = 10;    // after asking while none had loaded
  static constexpr float kShortOfCash = 40;     // a box of stock and the buying's reserve
  static constexpr int kShortOfEnergy = 20;
  static constexpr float kBankEverySeconds = 120;  // each bank advert at most this often

  AutoplayAdverts(engine::World& world, engine::UiDriver& driver, float frame)
      : world_(world), driver_(driver), frame_(frame) {}

  // Watches the one advert worth it now; false when none is.
  bool WatchOneWorthIt(bool shopOpen);
  const AdvertStats& stats() const { return stats_; }

 private:
  bool TopUpAtTheBank();
  bool SpeedUpADelivery();
  bool RaiseTheSpeed();
  // Taps the advert button and watches the advert it shows; false when none had loaded.
  bool Watch(const std::string& button);

  engine::World& world_;
  engine::UiDriver& driver_;
  float frame_;
  AdvertStats stats_;
  double nextTry_ = 0;   // game time
  double nextCash_ = 0, nextEnergy_ = 0;  // game time
};

}  // namespace sim
