/*
 * Follows the first delivery of a new game through the running shop. The box waits inactive until
 * the truck unloads it, the player empties it tap by tap into the carried pile, and those garments
 * then fill one rail of the rack already standing there. The fixture looks up the item spawner
 * once and shares it with the test. The test is one long sequence in which later stages start from
 * the state that earlier ones left, so they cannot be reordered.
 */
#include <string>

#include "content/Content.h"
#include "content/layout/ShopLayout.h"
#include "engine/render/Screen.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_Manager.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/InfoLabel.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"
#include "tests/support/GameplayWorld.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::Vec3;
using game::ClotheDataType;
namespace EventsManager = game::EventsManager;

class FirstBox : public testing_support::GameplayWorld {
 protected:
  FirstBox() { spawner = EventsManager::DOFireGetItemSpawner(); }

  // Reads the screen size at the time of the call; on a 1920 by 1080 screen the result is (960,
  // 540).
  static engine::Vec2 ScreenCentre() {
    return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
  }
  game::StackHandler& pile() const { return *player->pl_InteractionsManager->stack; }

  game::ItemSpawner* spawner = nullptr;
};

TEST_F(FirstBox, ArrivesOnTheTruckAndIsUnpackedOntoTheStartingRack) {
  ASSERT_NE(player, nullptr);
  ASSERT_NE(spawner, nullptr);
  const auto* stands = EventsManager::DoFireGetAllStorages();
  ASSERT_NE(stands, nullptr);
  ASSERT_EQ(stands->size(), 1u);
  game::Storage& rack = *(*stands)[0];
  EXPECT_EQ(rack.productType, ClotheDataType::ClothesRack1);

  // The first-run grant of a new game delivers one box of product type 1.
  ASSERT_EQ(spawner->SpawnedBoxes.size(), 1u);
  game::ClothBox& box = *spawner->SpawnedBoxes[0];
  EXPECT_EQ(box.productType, ClotheDataType::MensShirt1);
  const int items = box.spawner->GetPointsCount();
  EXPECT_EQ(static_cast<int>(box.spawner->SpawnedItems.size()), items);
  EXPECT_FALSE(box.gameObject().activeSelf()) << "on the truck until it unloads";
  StepSeconds(content::Shop().truck.unloadAt);
  ASSERT_TRUE(box.gameObject().activeSelf());
  // Gives the released box time to come to rest before its position is read.
  StepSeconds(1.5f);
  const Vec3 boxAt = box.transform().position();
  const Vec3 point = content::Shop().truck.boxPoint.position;
  EXPECT_NEAR(boxAt.x, point.x, 0.2f);
  EXPECT_NEAR(boxAt.z, point.z, 0.2f);
  EXPECT_LT(boxAt.y, point.y + 0.05f) << "it rests on the ground";

  // The reference must not be used once the box is destroyed, while the handle can still be tested
  // and then reads as false.
  engine::Handle<game::ClothBox> boxHandle = &box;
  StandAndLook(boxAt + Vec3{0, 0, -1.6f}, boxAt + Vec3{0, 0.2f, 0});
  // A tap takes a single item, so emptying the box needs exactly as many taps as it has points.
  for (int take = 0; take < items; ++take) {
    driver.TapAt(ScreenCentre());  // on the box's tap target under the crosshair
    StepFrames(2);
  }
  EXPECT_EQ(pile().GetCurrentStackCount(), items);
  StepSeconds(0.5f);
  EXPECT_FALSE(boxHandle) << "the empty box is gone";

  // In front of the rack's first rail (its local front), looking at the middle of the rail.
  game::HangerContainer& front = *rack.HangerContainers[0];
  const engine::Transform& frame = rack.transform();
  // Both points are given in the rack's own space, so the player ends up before the rail however
  // the rack is placed or turned.
  StandAndLook(frame.TransformPoint({0, 0, 1.4f}), frame.TransformPoint({0, 1.2f, 0.15f}));
  // The rail may hold less than the box did: with 8 items and 5 points, 3 would stay in the pile.
  const int fits = static_cast<int>(front.Points.size());
  for (int place = 0; place < fits; ++place) {
    driver.Tap("GenericCanvas/PlaceBtn");
    StepFrames(2);
  }
  StepSeconds(0.5f);
  EXPECT_TRUE(front.IsRackFull());
  EXPECT_EQ(front.clotheType, ClotheDataType::MensShirt1);
  EXPECT_EQ(rack.GetItemsCountInShelf(), fits);
  EXPECT_EQ(pile().GetCurrentStackCount(), items - fits);
  ASSERT_TRUE(front.infoLabel);
  EXPECT_TRUE(front.infoLabel->gameObject().activeSelf());
}

}  // namespace
