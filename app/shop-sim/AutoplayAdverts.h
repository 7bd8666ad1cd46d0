#pragma once
// The bot's adverts: with nothing else to do while a delivery still has a long way to go, it
// watches the delivery card's advert to the end rather than wait, and counts what the adverts
// gave, by kind.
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
  static constexpr float kWorthAnAdvert = 15;  // seconds of delivery left
  static constexpr float kRetrySeconds = 10;   // after asking while none had loaded

  AutoplayAdverts(engine::World& world, engine::UiDriver& driver, float frame)
      : world_(world), driver_(driver), frame_(frame) {}

  // False when no delivery is worth an advert now.
  bool SpeedUpADelivery();
  const AdvertStats& stats() const { return stats_; }

 private:
  engine::World& world_;
  engine::UiDriver& driver_;
  float frame_;
  AdvertStats stats_;
  double nextTry_ = 0;  // game time
};

}  // namespace sim
