#pragma once
// The bot's pricing. Once it has stocked a rack whose product type still sells below its market
// price, it opens the rack's price label, as a player would, and sets a price of at least the
// market price: half way to the maximum (kept under the share of the maximum at which customers
// start to refuse) when paying for it leaves an energy reserve, else the highest price that costs
// nothing more, else the market price itself.
#include <map>
#include <string>

namespace engine {
class UiDriver;
class World;
}  // namespace engine

namespace game {
class HangerContainer;
class InfoLabelItem;
class PriceControllerUI;
}  // namespace game

namespace sim {

class ScriptPlayer;

struct PricingStats {
  std::map<std::string, float> pricesSet;  // the last price set, by product key name
  int energyPaid = 0;
};

class AutoplayPrices {
 public:
  static constexpr int kEnergyReserve = 20;

  AutoplayPrices(engine::World& world, engine::UiDriver& driver, ScriptPlayer& player)
      : world_(world), driver_(driver), player_(player) {}

  // With the player in front of the rack. True when there was nothing to price or the price was
  // set; false with the reason otherwise.
  bool PriceTheRack(game::HangerContainer& rack, std::string& error);
  const PricingStats& stats() const { return stats_; }
  // Aims at the label and taps its button; the open panel, or null with the reason.
  game::PriceControllerUI* OpenPricePanel(game::InfoLabelItem& label, std::string& error);

 private:
  bool Slide(game::PriceControllerUI& panel, float price, std::string& error);

  engine::World& world_;
  engine::UiDriver& driver_;
  ScriptPlayer& player_;
  PricingStats stats_;
};

}  // namespace sim
