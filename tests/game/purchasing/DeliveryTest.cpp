/*
 * Follows deliveries from the order event to the boxes that are spawned. The manager turns each
 * ordered line into a card and queues it; only the card at the head is active and counts down.
 * When its time is up, or energy is paid to skip the wait, one spawn event is fired per unit and
 * the next card takes over. Tests move the clock with StepSeconds and read the queue, the cards
 * and the logs of spawns and messages.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DB.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/purchasing/Delivery.h"
#include "game/purchasing/DeliveryManager.h"
#include "tests/game/stock/MessageLog.h"
#include "tests/support/TestWorld.h"

namespace {

using game::CartData;
using game::ClotheDataType;
using game::DB;
using game::Delivery;
namespace E = game::EventsManager;

constexpr const char* kCardPath = "Test/Delivery/Card";
constexpr auto kOrderedShirt = ClotheDataType::MensShirt1;
constexpr auto kOrderedRack = ClotheDataType::ClothesRack1;
constexpr auto kSneakers = ClotheDataType::BlackSneakers;

// One entry per spawn event, so the vector shows how many boxes came as well as their order.
class SpawnLog : public engine::Component {
 public:
  std::vector<ClotheDataType> spawned;
  void OnEnable() override { E::OnSpawnItem.Add(this, &SpawnLog::Spawn); }
  void OnDisable() override { E::OnSpawnItem.Remove(this, &SpawnLog::Spawn); }
  void Spawn(ClotheDataType type) { spawned.push_back(type); }
};

class Deliveries : public testing_support::TestWorld {
 protected:
  Deliveries() {
    engine::Resources::Register(kCardPath, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>();
      auto* card = root.AddComponent<Delivery>();
      auto label = [&](const char* name) {
        return engine::NewUiObject(name, &root.transform())->AddComponent<engine::Text>();
      };
      card->timerText.Reset(label("Timer"));
      card->energyText.Reset(label("Energy"));
      card->nameText.Reset(label("Name"));
    });
    // Has to be set before the first order, since the manager builds its cards from this path.
    manager->dlvryCanvasResPath = kCardPath;
    DB::SetEnergy(100, game::LedgerCause::TestGrant);
  }
  ~Deliveries() override { engine::Resources::Unregister(kCardPath); }

  // Finds a card by its place in the queue, so after a delivery the same index means the next
  // card.
  Delivery& Card(size_t i) { return *manager->deliveries.at(i); }
  std::vector<ClotheDataType> Units(ClotheDataType type, int n) {
    return std::vector<ClotheDataType>(n, type);
  }

  game::DeliveryManager* manager = world().CreateObject("Deliveries")->AddComponent<game::DeliveryManager>();
  SpawnLog* log = world().CreateObject("Spawned")->AddComponent<SpawnLog>();
  stock_fixtures::MessageLog* messages =
      world().CreateObject("Messages")->AddComponent<stock_fixtures::MessageLog>();
};

TEST_F(Deliveries, OnlyTheVeryFirstCardOfAGameIsShortAndCheap) {
  E::DOFireOnStartDelivery({{kOrderedShirt, 3}, {kOrderedRack, 2}});
  E::DOFireOnStartDelivery({{kSneakers, 1}});
  ASSERT_EQ(manager->deliveries.size(), 3u);
  EXPECT_EQ(Card(0).timer, Delivery::kFirstTimer);
  EXPECT_EQ(Card(0).reqEnergy, Delivery::kFirstEnergy);
  EXPECT_EQ(DB::FirstDelivery(), 1);
  // The flag is read per card: the second line of the same cart already draws.
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_GE(Card(i).timer, 15.0f);
    EXPECT_LE(Card(i).timer, 74.0f);
    // The cast drops any fraction, so 15.5 would come back as 15 and fail, while a whole number
    // survives it.
    EXPECT_EQ(Card(i).timer, static_cast<float>(static_cast<int>(Card(i).timer))) << "whole seconds";
    EXPECT_GE(Card(i).reqEnergy, 1);
    EXPECT_LE(Card(i).reqEnergy, 5);
  }
  EXPECT_EQ(Card(1).energyText->text(), std::to_string(Card(1).reqEnergy));
}

TEST_F(Deliveries, TheQueueCountsOneCardAtATimeInCartOrderAndLaterCartsWaitBehind) {
  E::DOFireOnStartDelivery({{kOrderedShirt, 3}, {kOrderedRack, 2}});
  // Pointers follow the cards themselves, as indexes shift when the head leaves. The first one is
  // not used after its delivery.
  Delivery* first = &Card(0);
  Delivery* second = &Card(1);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_TRUE(first->isTimerActive);
  EXPECT_EQ(Delivery::instance.get(), first);
  EXPECT_FALSE(second->gameObject().activeSelf());
  EXPECT_FALSE(second->isTimerActive);

  StepSeconds(1);
  E::DOFireOnStartDelivery({{kSneakers, 1}});  // bought while the first counts
  Delivery* third = &Card(2);
  EXPECT_FALSE(third->gameObject().activeSelf());
  const float secondTimer = second->timer;
  StepSeconds(2);
  EXPECT_EQ(second->timer, secondTimer) << "a waiting card does not count";
  EXPECT_TRUE(log->spawned.empty());

  // The first card runs for 5 seconds, and 1 + 2 + 2.1 = 5.1 takes it just past its end.
  StepSeconds(2.1f);
  EXPECT_EQ(log->spawned, Units(kOrderedShirt, 3)) << "one box per unit";
  // The finished order is gone from the list, but the card now counting is still in it, at the
  // front.
  EXPECT_EQ(manager->PendingDeliveries(), (std::vector<CartData>{{kOrderedRack, 2}, {kSneakers, 1}}));
  EXPECT_TRUE(second->gameObject().activeSelf());
  EXPECT_EQ(Delivery::instance.get(), second);
  EXPECT_FALSE(third->gameObject().activeSelf());

  StepSeconds(secondTimer + 0.1f);
  // The log is never emptied, so the three shirts stay in front of the two racks.
  std::vector<ClotheDataType> expected = Units(kOrderedShirt, 3);
  for (ClotheDataType t : Units(kOrderedRack, 2)) expected.push_back(t);
  EXPECT_EQ(log->spawned, expected);
  EXPECT_EQ(manager->PendingDeliveries(), (std::vector<CartData>{{kSneakers, 1}}));
  EXPECT_TRUE(third->gameObject().activeSelf());
}

TEST_F(Deliveries, TheTimerShowsWholeMinutesAndSeconds) {
  // Fractions are cut off, not rounded, so 59.99 still shows 00:59. A timer that has slipped just
  // below zero shows 00:00 without a sign.
  const std::pair<float, const char*> cases[] = {{65, "01:05"}, {9.5f, "00:09"},   {0, "00:00"},
                                                 {74, "01:14"}, {59.99f, "00:59"}, {-0.01f, "00:00"}};
  for (auto [seconds, shown] : cases) EXPECT_EQ(Delivery::FormatTimer(seconds), shown) << seconds;

  E::DOFireOnStartDelivery({{kOrderedShirt, 1}});
  EXPECT_EQ(Card(0).timerText->text(), "00:05");
  // 5 - 1.5 leaves 3.5 seconds, shown as 3.
  StepSeconds(1.5f);
  EXPECT_EQ(Card(0).timerText->text(), "00:03");
}

TEST_F(Deliveries, TheEnergySpeedUpCompletesAtOnceAndIsRefusedWhenShort) {
  // With the first delivery marked as done, the head is an ordinary card that costs 1 to 5, so one
  // energy less than its price is never negative.
  DB::SetFirstDelivery(1);
  E::DOFireOnStartDelivery({{kOrderedShirt, 2}, {kOrderedRack, 1}});
  Delivery& head = Card(0);
  DB::SetEnergy(head.reqEnergy - 1, game::LedgerCause::TestGrant);
  const float timer = head.timer;
  head.SpeedUpWithEnergy();
  EXPECT_EQ(DB::Energy(), head.reqEnergy - 1);
  EXPECT_TRUE(head.isTimerActive);
  EXPECT_TRUE(log->spawned.empty());
  EXPECT_NE(messages->last().find("energy"), std::string::npos) << messages->last();
  StepFrames(1);
  EXPECT_LT(head.timer, timer) << "the timer keeps running";

  // Exactly enough: it goes through and leaves nothing.
  DB::SetEnergy(head.reqEnergy, game::LedgerCause::TestGrant);
  // Completes the card within the call, with no frame in between. The head reference is not used
  // after this, and Card(0) is looked up again.
  head.SpeedUpWithEnergy();
  EXPECT_EQ(DB::Energy(), 0);
  EXPECT_EQ(log->spawned, Units(kOrderedShirt, 2));
  ASSERT_EQ(manager->deliveries.size(), 1u);
  EXPECT_TRUE(Card(0).isTimerActive) << "the next card starts";
}

TEST_F(Deliveries, SavedDeliveriesQueueInTheirOrderAndBadLinesAreRefusedAlone) {
  std::vector<std::string> warnings;
  // The sink writes into a local vector, so the previous one must be back in place before this
  // test returns.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  // The type None, the count 0 and the count -3 are each dropped with one warning. The good lines
  // at both ends of the list still queue, in the order given.
  E::DOFireOnStartSavedDelivery({{ClotheDataType(12), 4},
                                 {ClotheDataType::None, 2},
                                 {kOrderedRack, 0},
                                 {kOrderedShirt, -3},
                                 {ClotheDataType(70), 1}});
  engine::Log::SetSink(previous);
  EXPECT_EQ(manager->PendingDeliveries(),
            (std::vector<CartData>{{ClotheDataType(12), 4}, {ClotheDataType(70), 1}}));
  EXPECT_EQ(warnings.size(), 3u);
}

}  // namespace
