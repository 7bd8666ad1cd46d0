/*
 * Checks two containers of product items in a small test world. In the delivery box, a
 * ClothSpawner fills its points from a template, and a listener component tallies what is offered
 * to the restockers. In the stock room box, a pile and an amount text are tied to the amount
 * stored in DB. The first fixture builds spawners with a chosen number of points; the second wires
 * box, pile, text and aim object by hand and takes its template from a catalogue. Stored changes
 * are expected to reach the text of both boxes of a type.
 */
#include <string>

#include "engine/core/Layers.h"
#include "engine/render/WorldText.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/Utilities.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/StockBox.h"
#include "game/stock/StockItem.h"
#include "game/stock/StockItemStack.h"
#include "tests/game/stock/StockFixtures.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
using game::ClotheData;
using game::ClotheDataType;
using game::DB;

// Counts the items offered to the restockers.
class RestockerList : public engine::Component {
 public:
  // A net figure: an item withdrawn from the list takes one off again, so 8 means eight more
  // offers than withdrawals.
  int offered = 0;
  void OnEnable() override {
    game::EventsManager::OnUpdateRestockerClotheList.Add(this, &RestockerList::Update);
  }
  void OnDisable() override {
    game::EventsManager::OnUpdateRestockerClotheList.Remove(this, &RestockerList::Update);
  }
  void Update(ClotheData*, bool toAdd) { offered += toAdd ? 1 : -1; }
};

class DeliveryBoxContents : public testing_support::TestWorld {
 protected:
  // Points lie 0.1 apart along x, so no two coincide, and their order in Points is the fill order
  // that the tests compare against. Zero points is a legal box.
  game::ClothSpawner* MakeBox(int points) {
    auto* box = world().CreateObject("Box");
    auto* spawner = world().CreateObject("Spawner", &box->transform())->AddComponent<game::ClothSpawner>();
    for (int i = 0; i < points; ++i) {
      auto* point = world().CreateObject("Point" + std::to_string(i), &spawner->transform());
      point->transform().SetLocalPosition({0.1f * static_cast<float>(i), 0.05f, 0});
      spawner->Points.emplace_back(point);
    }
    return spawner;
  }
  stock_fixtures::ScopedProductTemplate shirt{"Test/Shirt", ClotheDataType::MensShirt1};
  RestockerList* restockers = world().CreateObject("Restockers")->AddComponent<RestockerList>();
};

TEST_F(DeliveryBoxContents, FillsEveryPointInOrderAndGivesTheLastItemFirst) {
  game::ClothSpawner* spawner = MakeBox(8);
  EXPECT_TRUE(spawner->IsCrateEmpty());
  spawner->SpawnItem(shirt.get(), 8);
  ASSERT_EQ(spawner->SpawnedItems.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    ClotheData* item = spawner->SpawnedItems[static_cast<size_t>(i)].get();
    // Comparing by index proves that item i went to point i. No time is stepped here, so the items
    // must sit on their points at once.
    EXPECT_EQ(item->transform().parent(), &spawner->Points[static_cast<size_t>(i)]->transform());
    EXPECT_EQ(item->transform().localPosition(), Vec3{});
  }
  EXPECT_EQ(restockers->offered, 8);
  EXPECT_FALSE(spawner->IsCrateEmpty());
  ClotheData* last = spawner->SpawnedItems.back().get();
  EXPECT_EQ(spawner->GetProduct(), last);
  // GetProduct does not merely look: it takes the item off the list, so 8 becomes 7.
  EXPECT_EQ(spawner->SpawnedItems.size(), 7u);
}

TEST_F(DeliveryBoxContents, NeverPutsMoreItemsThanPointsAndNothingWithoutATemplate) {
  game::ClothSpawner* spawner = MakeBox(3);
  spawner->SpawnItem(nullptr, 3);
  EXPECT_TRUE(spawner->IsCrateEmpty());
  EXPECT_EQ(spawner->GetProduct(), nullptr);
  // Five are asked for but there are three points, so the fill stops at 3.
  spawner->SpawnItem(shirt.get(), 5);
  EXPECT_EQ(spawner->SpawnedItems.size(), 3u);
  EXPECT_TRUE(MakeBox(0)->IsCrateEmpty());
}

class StockRoomBox : public testing_support::TestWorld {
 protected:
  StockRoomBox() {
    world().CreateObject("Utilities")->AddComponent<game::Utilities>();
    catalogue.AddProduct(shirt.get());
  }
  game::StockBox* MakeStockBox() {
    auto* object = world().CreateObject("StockBox");
    auto* box = object->AddComponent<game::StockBox>();
    box->items = world().CreateObject("Pile", &object->transform())->AddComponent<game::StockItemStack>();
    // Box and pile refer to each other, so both links are set here before SetData uses the pile.
    box->items->box = box;
    box->amountTxt = world().CreateObject("Amount", &object->transform())->AddComponent<engine::WorldText>();
    world().CreateObject("Aim", &object->transform())->AddComponent<game::StockItem>();
    return box;
  }
  // Dereferences without a null check, which holds because the constructor body has added the
  // shirt. Both members are built before that body runs, although they are declared below.
  const game::ProductTemplate& shirtTemplate() const { return *catalogue.Find(ClotheDataType::MensShirt1); }

  stock_fixtures::ScopedProductTemplate shirt{"Test/Shirt", ClotheDataType::MensShirt1};
  game::ItemData catalogue;
};

TEST_F(StockRoomBox, IsFilledOnceFromTheStoredStockAmount) {
  // The amount is stored before SetData, which reads it to decide how many items the pile gets.
  DB::SetStockAmount(ClotheDataType::MensShirt1, 3);
  game::StockBox* box = MakeStockBox();
  box->SetData(shirtTemplate());
  EXPECT_EQ(box->type, ClotheDataType::MensShirt1);
  EXPECT_EQ(box->items->GetCurrentStackCount(), 3);
  EXPECT_EQ(box->amountTxt->text(), "3");
  EXPECT_EQ(box->gameObject().GetComponentInChildren<game::StockItem>()->InfoText(),
            game::DisplayName(ClotheDataType::MensShirt1))
      << "the catalogue's name while no table is installed";
  // The items need time to reach their places in the pile, so positions are compared after 0.3
  // seconds.
  StepSeconds(0.3f);
  for (ClotheData* item : box->items->GetStackAsList()) {
    EXPECT_EQ(item->transform().localPosition(), Vec3{});
    EXPECT_EQ(item->gameObject().layer, engine::Layers::NameToLayer("Default"));
  }
  // The stored amount is still 3, so a second fill would show up as 6.
  box->SetData(shirtTemplate());
  EXPECT_EQ(box->items->GetCurrentStackCount(), 3) << "a box is filled only once";
}

TEST_F(StockRoomBox, ItsCountIsTheStoredAmountAfterEveryChange) {
  game::StockBox* box = MakeStockBox();
  game::StockBox* other = MakeStockBox();
  box->SetData(shirtTemplate());
  other->SetData(shirtTemplate());
  EXPECT_EQ(box->amountTxt->text(), "0");
  EXPECT_TRUE(box->items->IsStackEmpty());

  box->AddToBox(*stock_fixtures::MakeProduct(world(), ClotheDataType::MensShirt1));
  EXPECT_EQ(DB::GetStockAmount(ClotheDataType::MensShirt1), 1);
  EXPECT_EQ(box->amountTxt->text(), "1");
  EXPECT_EQ(other->amountTxt->text(), "1") << "every box of the type refreshes";
  // Writing the stored amount directly changes the text; the pile itself still holds the one item
  // added above.
  DB::SetStockAmount(ClotheDataType::MensShirt1, 7);
  EXPECT_EQ(box->amountTxt->text(), "7");

  ClotheData* top = box->items->Top();
  EXPECT_EQ(box->items->RemoveFromStack(nullptr), top);
  EXPECT_EQ(top->transform().parent(), nullptr);
  // UpdateQuantity stores what the pile really holds. Its one item has just been removed, so the 7
  // becomes 0 and not 6.
  box->UpdateQuantity();
  EXPECT_EQ(DB::GetStockAmount(ClotheDataType::MensShirt1), 0);
}

}  // namespace
