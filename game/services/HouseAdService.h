#pragma once
// The game's own advert service: instead of a network's advert it shows a short full-screen
// promotion of the shop's next licence or section, with a countdown and a close button. Like a
// network it takes a moment to load and now and then has nothing to give (an error or an empty
// answer), drawn from a generator of its own so that the game's draws stay as they are.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/services/AdService.h"

namespace game {

// One goal the house advert can promote, as the shop's data describe it.
struct HouseOffer {
  enum class Kind { Licence, Section };
  Kind kind = Kind::Licence;
  int id = 0;          // licence or section number
  int storeLevel = 0;  // needed to buy it
  int price = 0;
  int productCount = 0;                   // a licence's products
  std::vector<std::string> productNames;  // the first few of them, as the store tiles name them
};

class HouseAdService : public engine::AdService {
 public:
  static constexpr const char* kPanelPath = "Services/HouseAdvert";

  float minLoadSeconds = 1, maxLoadSeconds = 3;  // real time
  float errorChance = 0.1f, emptyChance = 0.05f;
  std::vector<HouseOffer> offers;  // licences and sections, each list in buying order

  explicit HouseAdService(std::uint32_t seed) : random_(seed) {}

  void Initialize(std::function<void()> done) override;
  void Load(engine::AdFormat format, const std::string& unitId, LoadAnswer answer) override;
  std::string TestUnitId(engine::AdFormat format) const override;

  // What an advert shown now promotes: the first licence not owned or the next section, the
  // one the shop can reach sooner (a licence on a tie); null when everything is owned.
  const HouseOffer* NextOffer() const;

 private:
  std::mt19937 random_;
};

}  // namespace game
