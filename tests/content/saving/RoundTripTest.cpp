// A day's shop drawn from a seed (stands of several kinds at the layout's stand places, racks
// filled at random, items and boxes lying about) is saved at the day's end and reloaded the next
// morning: every object comes back with its type, count and pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/layout/ShopLayout.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/purchasing/TruckDelivery.h"
#include "game/saving/SavingSystem.h"
#include "tests/support/GameplayWorld.h"
#include "tests/support/ShopSnapshot.h"

namespace {

using engine::Random;
using engine::Vec3;
using game::ClotheDataType;
namespace EventsManager = game::EventsManager;

constexpr int kSeedsPerShard = 25;

// Stand places on the sales floor (world) and the free cells between them where things lie.
constexpr Vec3 kStandPlaces[] = {{3, 0, 7}, {0.5f, 0, 11}, {-2, 0, 15.3f}, {3, 0, 15.3f}, {6.5f, 0, 11}};
constexpr ClotheDataType kStandTypes[] = {ClotheDataType::ClothesRack1, ClotheDataType::ClothesRack3,
                                          ClotheDataType::ClothesRack4, ClotheDataType::FoldingRack,
                                          ClotheDataType::SmallHangingRack, ClotheDataType::ShoeStall};

ClotheDataType RandomProduct(bool shoes) {
  return static_cast<ClotheDataType>(shoes ? Random::Range(85, 115) : Random::Range(1, 67));
}

class RoundTrip : public testing_support::GameplayWorld, public ::testing::WithParamInterface<int> {
 protected:
  game::ItemSpawner& spawner() { return *EventsManager::DOFireGetItemSpawner(); }

  bool AllLoaded() {
    const auto savers = world().FindObjectsOfType<game::SavingSystem>();
    return !savers.empty() && std::all_of(savers.begin(), savers.end(), [](auto* s) { return s->IsLoaded(); });
  }

  void NewGame() {
    engine::Prefs().DeleteAll();
    world().LoadScene("Gameplay");
    StepFrames(2);
    for (int frame = 0; frame < 600 && !AllLoaded(); ++frame) StepFrames(1);
    spawner().truck->ThrowBoxes();  // the first delivery lies by the door at once
  }

  void DrawShop() {
    game::ItemSpawner& s = spawner();
    const Vec3 container = content::Shop().storageContainer.position;
    for (const Vec3& place : kStandPlaces)
      if (Random::Range(0, 3) > 0)
        s.SpawnFurnitureInShop(kStandTypes[Random::Range(0, 6)], place - container,
                               {0, Random::Range(0.0f, 360.0f), 0});
    for (game::Storage* stand : s.storageParent->GetComponentsInChildren<game::Storage>()) {
      const bool shoes = stand->storageType == game::StorageType::ShoeStand;
      for (size_t rack = 0; rack < stand->HangerContainers.size(); ++rack)
        if (Random::Range(0, 3) > 0)
          stand->LoadData(static_cast<int>(rack), RandomProduct(shoes),
                          Random::Range(1, static_cast<int>(stand->HangerContainers[rack]->Points.size()) + 1),
                          {1, 1, 1});
    }
    // Things lie on the floor in the free cells by the left wall, one a cell.
    int cell = 0;
    auto nextCell = [&cell] {
      const Vec3 at{-9.0f + 2.0f * static_cast<float>(cell % 3), 0.3f, 2.0f + 2.0f * static_cast<float>(cell / 3)};
      ++cell;
      return at;
    };
    for (int i = Random::Range(0, 4); i > 0; --i)
      s.SpawnClothInShop(RandomProduct(Random::Range(0, 2) == 0), nextCell(), {0, Random::Range(0.0f, 360.0f), 0});
    for (int i = Random::Range(0, 4); i > 0; --i) s.LoadItemBox(RandomProduct(false), nextCell(), Random::Range(1, 9));
    if (Random::Range(0, 2) == 0) s.LoadFurnitureBox(kStandTypes[Random::Range(0, 6)], nextCell(), 1);
  }

  void NextDay() {
    EventsManager::DoFireGetGameplayManager()->uiManager->genCanvas->EndDay();
    StepSeconds(game::GameplayCanvasManager::kReloadDelay + 0.05f);
    for (int frame = 0; frame < 600 && !AllLoaded(); ++frame) StepFrames(1);
  }
};

TEST_P(RoundTrip, ADaysShopComesBackObjectByObject) {
  for (int seed = GetParam() * kSeedsPerShard; seed < (GetParam() + 1) * kSeedsPerShard; ++seed) {
    NewGame();
    Random::Seed(static_cast<std::uint32_t>(seed));
    DrawShop();
    StepSeconds(1.5f);  // what was dropped comes to rest
    const auto evening = testing_support::SnapshotShop(spawner());
    NextDay();
    ASSERT_TRUE(AllLoaded()) << "seed " << seed;
    testing_support::ExpectSameShop(evening, testing_support::SnapshotShop(spawner()), "seed " + std::to_string(seed));
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoundTrip, ::testing::Range(0, 4));

}  // namespace
