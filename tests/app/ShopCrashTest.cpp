// A played shop killed at random moments: each time the saved game reopens with every record
// readable, no item both sold and still in the shop, and the first delivery never lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <variant>

#include "app/shop-sim/Autoplayer.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/ui/UiDriver.h"
#include "game/core/ClotheDataType.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/saving/SaveRecords.h"

namespace {

constexpr float kCrashFrame = 1.0f / 60;
constexpr int kKills = 200;  // SHOP_CRASH_KILLS sets more for a soak run by hand
// Game seconds at least: an action the bot has begun runs on, so the kills reach past the first
// day's first sales into its deliveries.
constexpr float kPlayBetweenKills = 0.45f;
constexpr int kFirstBoxItems = 10;
constexpr float kStartCash = 50;
constexpr auto kFirstProduct = game::ClotheDataType::MensShirt1;

// What the saved cash says was traded: each product the shop sells at one price (the first and
// at most one other the bot orders for an empty rail), bought in boxes of one price; when short of
// cash the bot watches the bank's cash advert.
struct Trade {
  int sold = 0;          // items of every product
  int itemsBought = 0;   // in the boxes ordered
};

constexpr float kAdvertCash = 100;

struct Priced {
  long price = 0, box = 0;  // cents
  int perBox = 0;
};

// Every trade the cash can stand for (with two products, more than one can).
std::vector<Trade> TradesFrom(float cash, const std::vector<Priced>& products) {
  constexpr int kMostBoxes = 20, kMostSold = 60, kMostAdverts = 5;
  const long change = std::lround((cash - kStartCash) * 100), advert = std::lround(kAdvertCash * 100);
  const Priced first = products.front();
  const Priced other = products.size() > 1 ? products[1] : Priced{};
  std::vector<Trade> trades;
  for (int adverts = 0; adverts <= kMostAdverts; ++adverts)
    for (int boxes = 0; boxes <= kMostBoxes; ++boxes)
      for (int others = 0; others <= (other.perBox ? kMostBoxes : 0); ++others)
        for (int otherSold = 0; otherSold <= (other.price ? kMostSold : 0); ++otherSold) {
          const long takings =
              change - adverts * advert + boxes * first.box + others * other.box - otherSold * other.price;
          const int bought = boxes * first.perBox + others * other.perBox;
          if (takings == 0) trades.push_back({otherSold, bought});
          if (takings > 0 && first.price > 0 && takings % first.price == 0)
            trades.push_back({static_cast<int>(takings / first.price) + otherSold, bought});
        }
  return trades;
}

// The first product and any other the saved shop has priced, with what their boxes cost.
std::vector<Priced> PricedProducts(const engine::PrefsStore& store) {
  std::vector<Priced> products;
  for (int n = 0; n < game::kProductTypeCount; ++n) {
    const auto type = static_cast<game::ClotheDataType>(n);
    const content::ProductEntry* product = content::Data().Product(type);
    const float price = store.GetFloat("SellingPrice_" + std::string(game::KeyName(type)), 0);
    if (!product || (type != kFirstProduct && price <= 0)) continue;
    Priced priced{std::lround(price * 100),
                  std::lround(product->unitPrice * static_cast<float>(product->totalInBox) * 100), product->totalInBox};
    if (type == kFirstProduct)
      products.insert(products.begin(), priced);
    else
      products.push_back(priced);
  }
  return products;
}

// The shop as its saved records have it.
struct SavedShop {
  int items = 0;  // on racks, in boxes, lying loose and still on their way
  int faults = 0;
};

template <class Reader>
auto Read(const engine::PrefsStore& store, const std::string& key, Reader read, SavedShop& shop) {
  const auto result = read(store.GetString(key));
  shop.faults += static_cast<int>(result.faults.size()) + (store.HasKey(key) && !result.record ? 1 : 0);
  return result.record;
}

SavedShop ReadSavedShop(const engine::PrefsStore& store) {
  SavedShop shop;
  if (!store.HasKey("Storage_FurnitureSaving")) return shop;
  if (auto stands = Read(store, "Storage_FurnitureSaving", game::ReadFurnitureStorageList, shop))
    for (size_t n = 0; n < stands->furnitureStorages.size(); ++n)
      if (const std::string key = "Furniture_" + std::to_string(n); store.HasKey(key))
        if (auto stand = Read(store, key, game::ReadStorageData, shop))
          for (const game::ShelfsItem& rack : stand->items) shop.items += rack.numberOfProduct;
  if (store.HasKey("BoxDataSaving"))
    if (auto boxes = Read(store, "BoxDataSaving", [](std::string_view t) { return game::ReadPrefabsData(t, false); },
                          shop))
      for (const game::BoxItem& box : boxes->boxes) shop.items += box.numberOfProduct;
  if (store.HasKey("DeliveryData"))
    if (auto deliveries = Read(store, "DeliveryData", game::ReadDeliveryData, shop))
      for (const game::CartData& line : deliveries->deliveries)
        if (const content::ProductEntry* product = content::Data().Product(line.type))
          shop.items += line.count * product->totalInBox;
  if (store.HasKey("Clothe_LooseItems"))
    if (auto loose = Read(store, "Clothe_LooseItems", game::ReadClotheSaveDataList, shop))
      shop.items += static_cast<int>(loose->clotheeDataList.size());
  return shop;
}

// The child: the game from the parent's moment on, saving into its own folder, until killed.
[[noreturn]] void PlayOnUntilKilled(const engine::MemoryPrefsStore& moment, const std::filesystem::path& folder,
                                    sim::Autoplayer& bot, int readyPipe) {
  alarm(30);  // never outlive a parent that went away
  auto store = engine::SqlitePrefsStore::Open(folder);
  if (!store) _exit(2);
  for (const auto& [key, value] : moment.values())
    std::visit([&, &key = key](const auto& v) {
      using V = std::decay_t<decltype(v)>;
      if constexpr (std::is_same_v<V, int>) store->SetInt(key, v);
      else if constexpr (std::is_same_v<V, float>) store->SetFloat(key, v);
      else store->SetString(key, v);
    }, value);
  store->Commit();
  engine::SetPrefs(std::move(store));
  const char ready = 1;
  if (write(readyPipe, &ready, 1) != 1) _exit(3);
  for (;;) bot.Play(30);  // a day that is over leaves nothing to play but waiting
}

TEST(ShopCrash, AShopKilledAtAnyMomentReopensWhole) {
  std::string error;
  ASSERT_TRUE(content::RegisterAll({}, error)) << error;
  auto previous = engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
  const auto& moment = static_cast<const engine::MemoryPrefsStore&>(engine::Prefs());
  // In memory where the machine has it: a kill's cost is then the game's, not the disk's syncs.
  const std::filesystem::path shm = "/dev/shm";
  const auto base = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                    ("shop-crash-" + std::to_string(getpid()));
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
  const char* soak = std::getenv("SHOP_CRASH_KILLS");
  const int kills = soak ? std::max(kKills, std::atoi(soak)) : kKills;
  // The kills spread over half a first day whatever their number.
  const float playBetweenKills = kPlayBetweenKills * static_cast<float>(kKills) / static_cast<float>(kills);
  int fewestAccounted = kFirstBoxItems, soldAtLastKill = 0;
  {
    engine::World world;
    game::DB::SetTutorialStep(game::GameplayManager::kLastTutorialStep + 1);  // a player who skipped it
    world.LoadScene("Gameplay");
    engine::UiDriver driver(world, kCrashFrame);
    driver.Step(3);
    sim::ScriptPlayer player(world, driver, kCrashFrame);
    sim::Autoplayer bot(world, driver, player, kCrashFrame);
    for (int kill = 0; kill < kills && !testing::Test::HasFailure(); ++kill) {
      SCOPED_TRACE("kill " + std::to_string(kill));
      bot.Play(playBetweenKills);
      const std::filesystem::path folder = base / std::to_string(kill);
      std::filesystem::create_directories(folder);
      int ready[2];
      ASSERT_EQ(pipe(ready), 0);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(ready[0]);
        PlayOnUntilKilled(moment, folder, bot, ready[1]);
      }
      close(ready[1]);
      char byte = 0;
      const bool started = read(ready[0], &byte, 1) == 1;
      close(ready[0]);
      if (started) usleep(static_cast<useconds_t>(delayMicroseconds(random)));
      ::kill(child, SIGKILL);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

      auto reopened = engine::SqlitePrefsStore::Open(folder);
      ASSERT_TRUE(reopened);
      const SavedShop shop = ReadSavedShop(*reopened);
      EXPECT_EQ(shop.faults, 0) << "every record reads";
      const float cash = reopened->GetFloat("CashCurrency", kStartCash);
      const std::vector<Priced> products = PricedProducts(*reopened);
      ASSERT_LE(products.size(), 2u) << "the first day sells two products at most";
      const std::vector<Trade> trades = TradesFrom(cash, products);
      ASSERT_FALSE(trades.empty()) << "cash " << cash << " is the start, sales at the saved prices and boxes bought";
      // The trade that leaves the most room; an item sold and still in the shop exceeds even that.
      const Trade trade = *std::max_element(trades.begin(), trades.end(), [](const Trade& a, const Trade& b) {
        return a.itemsBought - a.sold < b.itemsBought - b.sold;
      });
      const int sold = trade.sold;
      EXPECT_LE(shop.items + sold, kFirstBoxItems + trade.itemsBought) << "an item sold is not in the shop as well";
      if (reopened->HasKey(game::DB::kFreeCurrencyKey)) {
        EXPECT_GT(shop.items + sold, 0) << "the first delivery is in the shop or sold";
      }
      fewestAccounted = std::min(fewestAccounted, shop.items + sold);
      soldAtLastKill = sold;
      reopened.reset();
      std::filesystem::remove_all(folder);
    }
  }
  std::filesystem::remove_all(base);
  engine::SetPrefs(std::move(previous));
  EXPECT_GT(soldAtLastKill, 0) << "the kills reached the day's sales";
  std::printf("%d kills; fewest items accounted for after a kill: %d\n", kills, fewestAccounted);
}

}  // namespace
