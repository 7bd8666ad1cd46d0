/*
 * Plays an evening in the gameplay scene, carries it over the day's end and compares what the next
 * morning loads. Each test puts stands, clothes or boxes into the shop through the item spawner;
 * NextDay then ends the day and steps frames until the new scene's savers report that they have
 * loaded. Pointers into the shop belong to the day they were taken in, so they are looked up again
 * afterwards. The last test plants damaged records in the prefs store and loads the scene
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/layout/ShopLayout.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/StackHandler.h"
#include "game/saving/RecordStore.h"
#include "game/saving/SavingSystem.h"
#include "tests/support/GameplayWorld.h"
#include "tests/support/ShopSnapshot.h"

namespace {

using engine::Vec3;
using game::ClotheDataType;
namespace EventsManager = game::EventsManager;

constexpr auto kDress = static_cast<ClotheDataType>(4);
constexpr auto kShirt = static_cast<ClotheDataType>(1);
constexpr auto kSneakers = static_cast<ClotheDataType>(85);

class ShopSave : public testing_support::GameplayWorld {
 protected:
  static constexpr float kSettle = 3;     // boxes and items fall and come to rest

  game::ItemSpawner& spawner() { return *EventsManager::DOFireGetItemSpawner(); }
  // Stands count in child order: the starting rack is 0 and spawned stands follow in the order
  // they were spawned. The child is used unchecked, so n must be below the child count.
  game::Storage& stand(int n) {
    return *spawner().storageParent->transform().GetChild(n)->gameObject().GetComponent<game::Storage>();
  }

  // Ends the day as its button does and waits until the next morning's savers have loaded the
  // shop, before its boxes settle on the floor again.
  void NextDay() {
    EventsManager::DoFireGetGameplayManager()->uiManager->genCanvas->EndDay();
    // Steps past the reload delay first; before it, the old day's savers are still there, already
    // loaded, and the wait below would end at once.
    StepSeconds(game::GameplayCanvasManager::kReloadDelay + 0.05f);
    // The 600 frame limit turns a load that never finishes into a failed assertion instead of a
    // hang.
    for (int frame = 0; frame < 600 && !AllLoaded(); ++frame) StepFrames(1);
    ASSERT_TRUE(AllLoaded());
  }
  bool AllLoaded() {
    const auto savers = world().FindObjectsOfType<game::SavingSystem>();
    // all_of is true for an empty list, so a moment without savers has to be ruled out separately.
    return !savers.empty() && std::all_of(savers.begin(), savers.end(), [](auto* s) { return s->IsLoaded(); });
  }
};

TEST_F(ShopSave, ANewGameHasTheStartingRack) {
  ASSERT_EQ(spawner().storageParent->transform().childCount(), 1);
  const game::Storage& rack = stand(0);
  EXPECT_EQ(rack.productType, ClotheDataType::ClothesRack1);
  // The same name is the prefs key under which the bad-record test below plants this rack's
  // contents.
  EXPECT_EQ(rack.gameObject().name, "Furniture_0");
  EXPECT_LT(engine::Distance(rack.transform().localPosition(), content::Shop().firstRack.position), 1e-4f);
  EXPECT_LT(engine::Quat::Angle(rack.transform().rotation(), engine::Quat::Euler(content::Shop().firstRack.euler)),
            0.01f);
}

// Stands of several kinds with their racks, a loose item, an opened box and a furniture box
// come back as they were; the item below the floor comes back on it.
TEST_F(ShopSave, TheNextMorningFindsTheShopOfTheEveningBefore) {
  spawner().SpawnFurnitureInShop(ClotheDataType::ShoeStall, {-30, 0, -4}, {0, 90, 0});
  spawner().SpawnFurnitureInShop(ClotheDataType::ClothesRack1, {-32, 0, -9}, {0, 0, 0});
  // The arguments are the rack's index within the stand, the product, the count and the scale; the
  // last line of the test reads these 3 dresses back from rack 1.
  stand(0).LoadData(1, kDress, 3, {1, 1, 1});
  stand(1).LoadData(0, kSneakers, 2, {1, 1, 1});
  stand(2).LoadData(0, kShirt, 1, {1, 1, 1});
  spawner().LoadItemBox(kShirt, {-30, 0.5f, -7}, 2);
  spawner().LoadFurnitureBox(static_cast<ClotheDataType>(70), {-28, 0.5f, -7}, 1);
  spawner().SpawnClothInShop(kDress, {-31, 0.2f, -6}, {0, 45, 0});
  // A snapshot taken while things still fall would hold poses that the next morning cannot match.
  StepSeconds(kSettle);
  const auto evening = testing_support::SnapshotShop(spawner());
  // Two snapshots that both missed the shop would compare equal, so the evening's must first hold
  // a fair number of objects.
  ASSERT_GE(evening.size(), 10u);

  NextDay();
  testing_support::ExpectSameShop(evening, testing_support::SnapshotShop(spawner()), "the next morning");
  EXPECT_EQ(stand(0).HangerContainers[1]->GetTotalItemCount(), 3);
}

TEST_F(ShopSave, WhatThePlayerCarriesLiesWhereItWasCarried) {
  spawner().SpawnClothInShop(kDress, {-31, -1, -6}, {});
  StepFrames(1);
  game::ClotheData* item = spawner().clotheDataParent->GetComponentInChildren<game::ClotheData>();
  ASSERT_NE(item, nullptr);
  EXPECT_NEAR(item->transform().position().y, 0.035f, 1e-4f) << "lifted from below the floor";
  player->pl_InteractionsManager->ItemPickStack(item->pickable.get());
  StepSeconds(1);
  ASSERT_EQ(player->pl_InteractionsManager->stack->GetCurrentStackCount(), 1);
  // Copied now because the item goes with the evening's scene; the pointer is fetched anew after
  // NextDay.
  const Vec3 carriedAt = item->transform().position();

  NextDay();
  item = spawner().clotheDataParent->GetComponentInChildren<game::ClotheData>();
  ASSERT_NE(item, nullptr) << "the carried item is in the shop";
  EXPECT_EQ(item->ClotheDataType, kDress);
  EXPECT_LT(engine::Distance(item->transform().position(), carriedAt), 0.2f);
}

// A record that cannot be read loads nothing, says why and is kept; the other records load.
TEST_F(ShopSave, ABadRecordIsRefusedAloneAndKept) {
  spawner().LoadItemBox(kShirt, {-30, 0.5f, -7}, 2);
  NextDay();
  // NaN is not a JSON number, so this record already fails as text.
  const std::string bad = R"({"clotheeDataList":[{"productType":4,"position":{"x":NaN}}]})";
  // This one is well-formed JSON and fails on its content: 500 items are more than the rack holds.
  const std::string badRack = R"({"items":[{"index":0,"prod_Type":4,"numberOfProduct":500,"scale":{"x":1,"y":1,"z":1}}]})";
  engine::Prefs().SetString("Clothe_LooseItems", bad);
  engine::Prefs().SetString("Furniture_0", badRack);
  // Loads the scene without ending the day, since the save at the day's end would write over the
  // two planted records.
  world().LoadScene("Gameplay");
  StepSeconds(1.5f);
  EXPECT_EQ(engine::Prefs().GetString(std::string("Clothe_LooseItems") + std::string(game::kUnreadableSuffix)), bad);
  EXPECT_EQ(engine::Prefs().GetString(std::string("Furniture_0") + std::string(game::kUnreadableSuffix)), badRack);
  EXPECT_EQ(stand(0).GetItemsCountInShelf(), 0) << "more items than the rack holds are refused";
  int boxes = 0;
  for (const auto& box : spawner().SpawnedBoxes) boxes += box && box->productType == kShirt ? 1 : 0;
  EXPECT_GE(boxes, 1) << "the boxes' record still loads";
}

}  // namespace
