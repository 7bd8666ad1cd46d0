// The real day's end: an evening with stock in every place a night can touch (a box still on its
// way, one loaded on the truck, a shirt a customer was carrying) opens on a morning with the same
// items, and the checked run that watches the night reports nothing.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/shop-sim/DayEnd.h"
#include "app/shop-sim/Invariants.h"
#include "app/shop-sim/Inventory.h"
#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "game/core/EventsManager.h"
#include "game/customers/CustomerAI.h"
#include "game/purchasing/TruckDelivery.h"
#include "game/stock/ClotheData.h"
#include "game/stock/ItemSpawner.h"
#include "tests/support/GameplaySession.h"

namespace {

constexpr auto kShirt = game::ClotheDataType::MensShirt1;
constexpr auto kShorts = game::ClotheDataType::MensShorts1;

int Count(const sim::Inventory& inventory, game::ClotheDataType type) {
  return inventory.byType[static_cast<int>(type)];
}

// A new game's shop 8 s in: the first-run box has arrived and customers walk by.
class DayEnd : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run.Start(8)); }

  testing_support::GameplaySession run;
  const sim::SimOptions& options = run.options;
  std::unique_ptr<engine::UiDriver>& driver = run.driver;
  std::string error;
};

TEST_F(DayEnd, TheMorningHasTheTrucksTheQueuesAndTheCustomersItems) {
  engine::World& world = run.world();

  game::ItemSpawner* spawner = game::EventsManager::DOFireGetItemSpawner();
  ASSERT_NE(spawner, nullptr);
  game::EventsManager::DOFireOnSpawnItem(kShorts);
  ASSERT_TRUE(spawner->truck && !spawner->truck->boxes.empty()) << "a box is loaded on the truck";
  game::EventsManager::DOFireOnStartDelivery({{kShorts, 2}});

  game::CustomerAI* customer = world.FindObjectOfType<game::CustomerAI>();
  ASSERT_NE(customer, nullptr);
  engine::GameObject* taken = engine::Instantiate(spawner->GetProduct(kShirt), &customer->transform());
  customer->shoppedProducts.emplace_back(taken->GetComponent<game::ClotheData>());

  const sim::Inventory evening = sim::Inventory::Take(world);
  ASSERT_EQ(Count(evening, kShorts), 3 * content::Data().Product(kShorts)->totalInBox)
      << "one box loaded, two on the way";
  ASSERT_GT(Count(evening, kShirt), 1) << "the first-run box and the customer's shirt";

  std::ostringstream out;
  auto& watch = world.System<sim::InvariantWatch>();
  watch.where = "overnight";
  watch.Watch(world, out);
  ASSERT_TRUE(sim::EndTheDay(world, *driver, error)) << error;
  driver->Step(static_cast<int>(2 / options.frameStep));  // every saver of the morning loads
  watch.Stop();

  const sim::Inventory morning = sim::Inventory::Take(world);
  EXPECT_EQ(Count(morning, kShirt), Count(evening, kShirt));
  EXPECT_EQ(Count(morning, kShorts), Count(evening, kShorts));
  EXPECT_EQ(out.str().find("the morning does not have"), std::string::npos) << out.str();
}

// The world runs on for a moment after the day's save: a customer that gives up then takes its
// unpaid shirt with it, but the save holds the shirt and the morning rightly has it. The evening
// the night is held to is the shop as last saved.
TEST_F(DayEnd, TheEveningIsTheShopAsLastSaved) {
  engine::World& world = run.world();
  game::CustomerAI* customer = world.FindObjectOfType<game::CustomerAI>();
  ASSERT_NE(customer, nullptr);
  engine::GameObject* taken =
      engine::Instantiate(game::EventsManager::DOFireGetItemSpawner()->GetProduct(kShirt), &customer->transform());
  customer->shoppedProducts.emplace_back(taken->GetComponent<game::ClotheData>());

  std::ostringstream out;
  auto& watch = world.System<sim::InvariantWatch>();
  watch.Watch(world, out);
  game::EventsManager::DOFireOnSaveGame();
  customer->ResetShoppedList();  // after the save
  driver->Step(1);
  world.LoadScene(content::kGameplayScene);
  driver->Step(static_cast<int>(2 / options.frameStep));
  watch.Stop();
  EXPECT_EQ(watch.NightsChecked(), 1);
  EXPECT_EQ(out.str().find("the morning does not have"), std::string::npos) << out.str();
}

}  // namespace
