#pragma once
// The bot's buying, played through the shop screen as a person would. When the stock of a
// product its racks show runs low (on the racks, in boxes and on its way, against the room its
// racks have), or a rack stands empty, it walks to the laptop, scrolls to the products' tiles
// and buys boxes of them in one cart, keeping a cash reserve back. When it can afford them and
// still keep a larger reserve, it walks to the growth sign and buys the next product licence and
// the next shop section. The boxes come on the truck; the autoplayer's unpacking racks them.
#include <string>
#include <vector>

#include "game/core/ClotheDataType.h"
#include "game/purchasing/CartData.h"

namespace engine {
class GameObject;
class UiDriver;
class World;
}  // namespace engine

namespace sim {

class ScriptPlayer;

struct BuyingStats {
  int cartsBought = 0;
  int boxesOrdered = 0;
  int licencesBought = 0;
  int sectionsBought = 0;
  float spentOnStock = 0;
  float spentOnGrowth = 0;  // licences and sections

  BuyingStats& operator+=(const BuyingStats& day) {
    cartsBought += day.cartsBought;
    boxesOrdered += day.boxesOrdered;
    licencesBought += day.licencesBought;
    sectionsBought += day.sectionsBought;
    spentOnStock += day.spentOnStock;
    spentOnGrowth += day.spentOnGrowth;
    return *this;
  }
};

class AutoplayBuying {
 public:
  // Cash kept back after an order of stock: a new mop and some change.
  static constexpr float kStockReserve = 20;
  // Cash kept back after a licence or a section, to stock what it opens.
  static constexpr float kGrowthReserve = 150;
  static constexpr int kMostBoxesPerLine = 3;

  AutoplayBuying(engine::World& world, engine::UiDriver& driver, ScriptPlayer& player, float frame)
      : world_(world), driver_(driver), player_(player), frame_(frame) {}

  // One visit to the laptop or the growth sign when a purchase is due. False when nothing was
  // due or could be afforded, or with the reason when buying failed.
  bool BuyWhatIsDue(std::string& error);
  const BuyingStats& stats() const { return stats_; }

  // The cart the bot would buy now: boxes of every product that runs low, those with the least
  // stock for their room first, as many as the cash allows above the reserve.
  std::vector<game::CartData> StockToOrder() const;

 private:
  bool OrderStock(const std::vector<game::CartData>& cart, std::string& error);
  bool BuyNextLicence(std::string& error);
  bool BuyNextSection(std::string& error);

  // Walks to the shop's fixture of that kind (the laptop, the growth sign) and taps it, which
  // opens the shop screen.
  template <class Fixture>
  bool OpenAt(std::string& error);
  bool Tap(const std::string& path, std::string& error);
  // Scrolls the widget's list until it shows, then taps it the given times.
  bool TapInList(const std::string& path, int times, std::string& error);
  void Close();

  engine::World& world_;
  engine::UiDriver& driver_;
  ScriptPlayer& player_;
  float frame_;
  BuyingStats stats_;
};

}  // namespace sim
