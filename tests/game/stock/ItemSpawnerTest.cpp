/*
 * Checks how the ItemSpawner brings goods and furniture into the shop, both as new deliveries and
 * as restored saves. Deliveries arrive by event or by SpawnItem and become filled boxes at the
 * truck. Restoring goes through separate calls for stands, boxes and loose items, which correct
 * saved heights and continue the running numbers used in names and keys. The last test covers
 * removal, where the spawner's own lists decide which boxes it may destroy.
 */
#include "tests/game/stock/ShopFixtures.h"

namespace {

using engine::Vec3;
using game::ClotheDataType;
using game::ItemSpawner;

TEST(RestoredHeights, BoxesBelowTheFloorFallFromAboveAndLooseItemsStayWithinReach) {
  struct Case {
    // The saved height, then the height expected for a box and for a loose item.
    float saved, box, item;
  };
  // A height clearly below the floor, such as -0.2, becomes 4 for a box and 0.035 for an item,
  // while -0.004 is kept. At the upper end a loose item saved at 3 is kept and one at 3.5 comes
  // down to 2.5; the box keeps its 3.5.
  const Case cases[] = {
      // What rests on the floor sits a hair below it and stays there.
      {-1, 4, 0.035f},    {-0.2f, 4, 0.035f}, {0, 0, 0},          {-0.004f, -0.004f, -0.004f}, {0.4f, 0.4f, 0.4f},
      {1.2f, 1.2f, 1.2f}, {3, 3, 3},          {3.5f, 3.5f, 2.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ItemSpawner::RestoredBoxHeight(c.saved), c.box) << c.saved;
    EXPECT_FLOAT_EQ(ItemSpawner::RestoredItemHeight(c.saved), c.item) << c.saved;
  }
}

class Spawner : public stock_fixtures::Shop {};

TEST_F(Spawner, ADeliveredUnitBecomesAFullBoxOfItsKindOnTheTruck) {
  game::EventsManager::DOFireOnSpawnItem(ClotheDataType::MensShirt1);
  game::EventsManager::DOFireOnSpawnItem(ClotheDataType::BlackSneakers);
  game::EventsManager::DOFireOnSpawnItem(ClotheDataType::Dress1);  // no template: nothing
  ASSERT_EQ(spawner->SpawnedBoxes.size(), 2u);
  game::ClothBox* garments = spawner->SpawnedBoxes[0].get();
  game::ClothBox* shoes = spawner->SpawnedBoxes[1].get();
  EXPECT_EQ(garments->productType, ClotheDataType::MensShirt1);
  EXPECT_EQ(garments->spawner->SpawnedItems.size(), 8u);
  // The amount follows from the points of the box chosen for the kind of product: 6 for shoes and
  // 8 for garments, each box being full.
  EXPECT_EQ(shoes->spawner->GetPointsCount(), 6);
  EXPECT_EQ(shoes->spawner->SpawnedItems.size(), 6u);
  EXPECT_EQ(garments->transform().parent(), &spawner->boxesParent->transform());
  // The box is parented to boxesParent but stands at the truck's box point, so parent and position
  // are checked separately.
  EXPECT_EQ(garments->transform().position(), truck->boxPoint->transform().position());
}

TEST_F(Spawner, AFurnitureUnitBecomesABoxWithAHiddenStandUnderTheNextName) {
  spawner->SpawnItem(ClotheDataType::ClothesRack1);
  spawner->SpawnItem(ClotheDataType::ClothesRack1);
  spawner->SpawnItem(ClotheDataType::ShoeStall);  // not in the catalogue: nothing
  ASSERT_EQ(spawner->SpawnedFurnitureBoxes.size(), 2u);
  game::Storage* first = spawner->SpawnedFurnitureBoxes[0]->spawner->GetFurniture();
  game::Storage* second = spawner->SpawnedFurnitureBoxes[1]->spawner->GetFurniture();
  ASSERT_NE(first, nullptr);
  // Boxed stands are numbered from 1 here, while the stand restored directly in the next test is
  // Furniture_0 and leaves ids at 1. Both draw on a running number, and names must not collide.
  EXPECT_EQ(first->gameObject().name, "Furniture_1");
  EXPECT_EQ(second->gameObject().name, "Furniture_2");
  // The packed stand exists from the start as an inactive object below its box.
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_TRUE(first->transform().IsChildOf(spawner->SpawnedFurnitureBoxes[0]->transform()));
}

TEST_F(Spawner, RestoresStandsAtTheirPlacesAndRebuildsTheStandList) {
  spawner->SpawnFurnitureInShop(ClotheDataType::ClothesRack1, {-35.554f, 0, -5.832f}, {0, 180, 0});
  ASSERT_EQ(stands->transform().childCount(), 1);
  engine::GameObject& stand = stands->transform().GetChild(0)->gameObject();
  EXPECT_EQ(stand.name, "Furniture_0");
  EXPECT_EQ(stand.transform().localPosition(), Vec3(-35.554f, 0, -5.832f));
  EXPECT_NEAR(stand.transform().eulerAngles().y, 180, 1e-3f);
  EXPECT_EQ(spawner->ids, 1);
  // The customers' list must contain the restored stand itself.
  ASSERT_EQ(customers->storages.size(), 1u);
  EXPECT_EQ(customers->storages[0], stand.GetComponent<game::Storage>());
}

TEST_F(Spawner, RestoresBoxesAboveTheFloorFilledWithTheirSavedCount) {
  spawner->LoadItemBox(ClotheDataType::MensShirt1, {1, -1, 2}, 3);
  spawner->LoadItemBox(ClotheDataType::Dress1, {1, 0.5f, 2}, 3);  // no template: left out
  // LoadItemBox goes by the type: a furniture type yields a furniture box, so this call and the
  // next together give two of them, in call order.
  spawner->LoadItemBox(ClotheDataType::ClothesRack1, {4, 0.2f, 2}, 1);
  spawner->LoadFurnitureBox(ClotheDataType::ClothesRack1, {5, -3, 2}, 1);
  ASSERT_EQ(spawner->SpawnedBoxes.size(), 1u);
  game::ClothBox* box = spawner->SpawnedBoxes[0].get();
  // The saved height of -1 has been raised to 4. Position is read before any time is stepped,
  // because the box is not kinematic and starts to fall.
  EXPECT_EQ(box->transform().position(), Vec3(1, 4, 2));
  EXPECT_EQ(box->spawner->SpawnedItems.size(), 3u);
  EXPECT_FALSE(box->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
  ASSERT_EQ(spawner->SpawnedFurnitureBoxes.size(), 2u);
  EXPECT_EQ(spawner->SpawnedFurnitureBoxes[0]->transform().position(), Vec3(4, 0.2f, 2));
  EXPECT_EQ(spawner->SpawnedFurnitureBoxes[1]->transform().position(), Vec3(5, 4, 2));
  EXPECT_NE(spawner->SpawnedFurnitureBoxes[1]->spawner->GetFurniture(), nullptr);
  StepSeconds(2);
  EXPECT_LT(box->transform().position().y, 1) << "a restored box falls onto the floor";
}

TEST_F(Spawner, RestoresLooseItemsWithRunningKeysAndCorrectedHeights) {
  spawner->SpawnClothInShop(ClotheDataType::MensShirt1, {1, -0.2f, 1}, {0, 90, 0});
  spawner->SpawnClothInShop(ClotheDataType::MensShirt1, {2, 3.5f, 1}, {});
  // There is no template for this type, so no item appears and no number is used up: clothe_ids
  // ends at 2.
  spawner->SpawnClothInShop(ClotheDataType::Dress1, {3, 1, 1}, {});
  engine::Transform& loose = spawner->clotheDataParent->transform();
  ASSERT_EQ(loose.childCount(), 2);
  auto* first = loose.GetChild(0)->gameObject().GetComponent<game::ClotheData>();
  auto* second = loose.GetChild(1)->gameObject().GetComponent<game::ClotheData>();
  // The two heights show the corrections applied: -0.2 became 0.035 and 3.5 became 2.5.
  EXPECT_FLOAT_EQ(first->transform().position().y, 0.035f);
  EXPECT_FLOAT_EQ(second->transform().position().y, 2.5f);
  EXPECT_NEAR(first->transform().eulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(first->GetSavingKey(), "Clothee_0");
  EXPECT_EQ(second->gameObject().name, "Clothee_1");
  EXPECT_EQ(spawner->clothe_ids, 2);
  // Physics is checked after two frames, as the items do not have to be released at the moment
  // they are created.
  StepFrames(2);
  EXPECT_FALSE(first->pickable->rb->isKinematic()) << "loose items have their physics back";
}

TEST_F(Spawner, DestroysOnlyItsOwnBoxesAndEveryEmptyOneOnRequest) {
  spawner->SpawnItem(ClotheDataType::MensShirt1);
  spawner->SpawnItem(ClotheDataType::MensShirt1);
  // Instantiated directly and so absent from the spawner's list, which is why DestroyBox must
  // leave it alone even though it is a proper box. Null is accepted too.
  engine::GameObject* stray = engine::Instantiate(engine::Resources::Load(stock_fixtures::kGarmentBoxPath));
  spawner->DestroyBox(stray->GetComponent<game::ClothBox>());
  spawner->DestroyBox(nullptr);
  StepFrames(1);
  EXPECT_FALSE(stray->destroyed());
  EXPECT_EQ(spawner->SpawnedBoxes.size(), 2u);

  game::ClothBox* emptied = spawner->SpawnedBoxes[1].get();
  // Walks the list while destroying its items, which works only as long as Destroy leaves the list
  // itself alone. The frame after it completes the destruction, so that the box counts as empty.
  for (const auto& item : emptied->spawner->SpawnedItems) engine::Destroy(&item->gameObject());
  StepFrames(1);
  game::EventsManager::DOFireOnDestroyAllEmptyBox();
  // The emptied box goes; the other keeps all 8 items.
  ASSERT_EQ(spawner->SpawnedBoxes.size(), 1u);
  EXPECT_EQ(spawner->SpawnedBoxes[0]->spawner->SpawnedItems.size(), 8u);
}

}  // namespace
