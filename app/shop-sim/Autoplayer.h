#pragma once
// A player bot that plays the shop through the same inputs a person uses: it looks and walks
// with the touch controls, aims the crosshair, presses "Interact" and taps the context buttons.
// It unpacks delivery boxes onto racks, prices what it stocked, opens the shop, serves at the
// till, cleans, and orders stock and grows the shop on the shop screen. While the tutorial runs
// it follows the tutorial instead, as a new player does.
#include <iterator>
#include <string>
#include <vector>

#include "app/shop-sim/AutoplayAdverts.h"
#include "app/shop-sim/AutoplayBuying.h"
#include "app/shop-sim/AutoplayCleaning.h"
#include "app/shop-sim/AutoplayHiring.h"
#include "app/shop-sim/AutoplayPrices.h"
#include "app/shop-sim/AutoplayTutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class UiDriver;
class World;
}  // namespace engine

namespace game {
class ClothBox;
class ClotheData;
class DayNightManager;
class HangerContainer;
class Storage;
}  // namespace game

namespace sim {

class ScriptPlayer;

struct AutoplayStats {
  int boxesEmptied = 0;
  int itemsRacked = 0;
  bool shopOpened = false;
  int itemsScanned = 0;
  int wrongAmountsRefused = 0;  // deliberate wrong card amounts that the pad turned down
  float credited = 0;           // what the accepted payments added to the cash balance
  int failedActions = 0;
  std::string lastFailure;
  // The first goal the bot kept failing for more than Autoplayer::kGiveUpSeconds of game time,
  // with its last reason; a run with one has failed.
  std::string stuckGoal;
};

class Autoplayer {
 public:
  static constexpr float kGiveUpSeconds = 30;

  // frame: the real length of each frame the driver steps.
  Autoplayer(engine::World& world, engine::UiDriver& driver, ScriptPlayer& player, float frame)
      : world_(world),
        driver_(driver),
        player_(player),
        frame_(frame),
        prices_(world, driver, player),
        cleaning_(world, driver, player, frame),
        hiring_(world, driver, player, frame),
        buying_(world, driver, player, frame),
        tutorial_(world, driver, player, *this, frame),
        adverts_(world, driver, frame) {}

  // Plays until the day is over, or the game clock has run the given seconds further.
  void Play(float seconds);
  const AutoplayStats& stats() const { return stats_; }
  const PricingStats& pricing() const { return prices_.stats(); }
  const CleaningStats& cleaning() const { return cleaning_.stats(); }
  HiringStats hiring() const { return hiring_.Tally(); }
  const BuyingStats& buying() const { return buying_.stats(); }
  const TutorialStats& tutorial() const { return tutorial_.stats(); }

  // The bot's moves, for the goals of other parts of the bot (the tutorial's).
  // Racks the carried stack, on the given stand only when there is one, pricing what it racked.
  bool RackTheStack(const game::Storage* only = nullptr, bool price = true);
  // Takes the box's items into the carried stack until it is empty or the stack full.
  bool Unpack(game::ClothBox& box);
  bool OpenTheShop();
  bool ServeAtTheTill();
  bool StepBehindTheTill();
  bool WalkToFront(game::HangerContainer& rack, std::string& error);
  bool Press(const char* control, int times);
  void Failed(std::string why);
  AutoplayPrices& prices() { return prices_; }
  const AdvertStats& adverts() const { return adverts_.stats(); }

 private:
  bool DayOver() const;
  // One decision and its action; false when there was nothing to do.
  bool Act();
  // Runs one goal's step; a step that failed starts (or goes on with) the goal's failing time,
  // one that did its work or had none to do ends it.
  template <class Step>
  bool Pursue(int goal, Step step);
  bool CloseTheLevelPopup();
  bool PutAwayTheDayEndPanel();
  bool PickUpALooseItem();
  bool TakeAimedItem(std::string& error);
  void TakeLooseItemsInReach();
  bool AimPastLooseItems(engine::GameObject& target, std::string& error);
  bool AimPastShoppers(engine::GameObject& target, std::string& error);
  bool UnpackABox();
  bool ThrowDownTheStack();
  bool TakeCard();
  bool GiveChange();
  bool TapAll(const std::string& panelPath, const std::vector<std::string>& keys);

  engine::World& world_;
  engine::UiDriver& driver_;
  ScriptPlayer& player_;
  float frame_;
  AutoplayStats stats_;
  AutoplayPrices prices_;
  AutoplayCleaning cleaning_;
  AutoplayHiring hiring_;
  AutoplayBuying buying_;
  AutoplayTutorial tutorial_;
  AutoplayAdverts adverts_;
  static constexpr int kServeGoal = 0;
  static constexpr int kCleanGoal = 2;
  static constexpr const char* kGoals[] = {"serve at the till", "rack the carried stack", "clean a patch of dirt",
                                          "unpack a box",      "open the shop",          "hire a worker",
                                          "buy at the laptop", "follow the tutorial"};
  double failingSince_[std::size(kGoals)] = {-1, -1, -1, -1, -1, -1, -1, -1};
  int cardSales_ = 0;                          // card payments accepted, to time the deliberate wrong amounts
  engine::Handle<game::DayNightManager> clock_;
  std::vector<engine::Handle<game::ClotheData>> outOfReach_;  // loose items the bot could not take
};

}  // namespace sim
