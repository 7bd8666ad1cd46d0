/*
 * Checks the racks of a stand: which point an item goes to or comes from, how rack type, price
 * label and stored price follow, and how saved rows are restored. The fixture builds one stand
 * with four points, and its helpers place an item or take it away as a customer would. Placing
 * starts a short movement, so some effects hold at once and others after 0.3 seconds. Taking the
 * last item leaves type and label as they are until a reset event arrives. Mannequin, shoe display
 * and tutorial behaviour build on the same steps.
 */
#include <string>

#include "engine/core/Layers.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/Utilities.h"
#include "tests/game/stock/MessageLog.h"
#include "tests/game/stock/StandFixtures.h"
#include "tests/game/stock/StockFixtures.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
using game::ClotheData;
using game::ClotheDataType;
using game::ClotheWearType;
using game::DB;
namespace EventsManager = game::EventsManager;
using game::HangerContainer;
using stock_fixtures::MakeProduct;
using stock_fixtures::MakeStand;

class Rack : public testing_support::TestWorld {
 protected:
  Rack() { world().CreateObject("Utilities")->AddComponent<game::Utilities>(); }

  // Returns at once, while the item may still be gliding to its point; tests that need it at rest
  // step 0.3 seconds.
  ClotheData* Place(HangerContainer& rack, ClotheDataType type = ClotheDataType::MensShirt1,
                    ClotheWearType wear = ClotheWearType::Top) {
    ClotheData* item = MakeProduct(world(), type, wear);
    rack.AddToRack(*item);
    return item;
  }
  // What a taker does: off the stand's list, then away from the point.
  void Take(HangerContainer& rack, ClotheData& item) {
    rack.RemoveFromStorage(item);
    // Occupancy goes by what is parented to a point, so this is the line that frees it.
    // RemoveFromStorage alone would leave the point taken.
    item.transform().SetParent(nullptr);
  }
  // Finds the point through the item's parent. -1 means that the item is on no point of this rack.
  int PointOf(const HangerContainer& rack, const ClotheData& item) const {
    for (size_t i = 0; i < rack.Points.size(); ++i)
      if (item.transform().parent() == &rack.Points[i]->transform()) return static_cast<int>(i);
    return -1;
  }

  // Must stay declared before rack, whose initialiser reads the stand's first container.
  game::Storage* stand = MakeStand(world(), {{.points = 4}});
  HangerContainer& rack = *stand->HangerContainers[0];
};

TEST_F(Rack, TakesTheHighestOccupiedPointAndFillsTheLowestFreeOne) {
  ClotheData* first = Place(rack);
  ClotheData* second = Place(rack);
  ClotheData* third = Place(rack);
  EXPECT_EQ(PointOf(rack, *first), 0);
  EXPECT_EQ(PointOf(rack, *second), 1);
  EXPECT_EQ(PointOf(rack, *third), 2);

  ASSERT_EQ(rack.TryGetClothe(), third);
  Take(rack, *third);
  // With point 2 free again, the highest occupied point is 1, which holds the second item.
  EXPECT_EQ(rack.TryGetClothe(), second);
  ClotheData* again = Place(rack);
  // Points 0 and 1 are still taken, so 2 is the lowest free one.
  EXPECT_EQ(PointOf(rack, *again), 2);
  ASSERT_EQ(stand->products.size(), 3u);
  EXPECT_EQ(stand->products.back(), again);
  EXPECT_EQ(stand->GetItemsCountInShelf(), 3);
}

TEST_F(Rack, FullAndEmptyCountEveryPointWhateverTheGaps) {
  struct Case {
    const char* name;
    int points;
    std::vector<int> occupied;
    bool full, empty;
    int count;
  };
  const Case cases[] = {
      {"no points", 0, {}, true, true, 0},
      {"all four", 4, {0, 1, 2, 3}, true, false, 4},
      {"gap in the middle", 4, {0, 2}, false, false, 2},
      {"only the top", 3, {2}, false, false, 1},
      {"none", 3, {}, false, true, 0},
  };
  for (const Case& c : cases) {
    game::Storage* s = MakeStand(world(), {{.points = c.points, .label = false}});
    HangerContainer& r = *s->HangerContainers[0];
    // Plain objects without ClotheData are enough here, because the counting looks at the children
    // of the points and not at products.
    for (int i : c.occupied) world().CreateObject("Item", &r.Points[static_cast<size_t>(i)]->transform());
    EXPECT_EQ(r.IsRackFull(), c.full) << c.name;
    EXPECT_EQ(r.IsRackEmpty(), c.empty) << c.name;
    EXPECT_EQ(r.GetTotalItemCount(), c.count) << c.name;
  }
}

TEST_F(Rack, AnItemGlidesOntoItsPointAndShowsItsHangerModel) {
  ClotheData* item = MakeProduct(world(), ClotheDataType::MensShirt1);
  // Starting 3 units away makes the glide visible: the local position is not zero right after
  // AddToRack and reaches zero within the 0.3 seconds.
  item->transform().SetPosition({3, 0, 0});
  rack.AddToRack(*item);
  EXPECT_EQ(rack.clotheType, ClotheDataType::MensShirt1);  // typed when the movement starts
  EXPECT_EQ(rack.infoProduct, ClotheDataType::MensShirt1);
  EXPECT_TRUE(item->hangerMesh->activeSelf());
  EXPECT_FALSE(item->packMesh->activeSelf());
  EXPECT_NE(item->transform().localPosition(), Vec3{});
  StepSeconds(0.3f);
  EXPECT_EQ(item->transform().localPosition(), Vec3{});
  EXPECT_EQ(item->transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(Rack, AFoldingRackKeepsThePackedModel) {
  // With foldClothe set, placing skips the change to the hanger model that an ordinary rack makes.
  game::Storage* table = MakeStand(world(), {{.points = 2, .foldClothe = true}});
  ClotheData* item = Place(*table->HangerContainers[0]);
  EXPECT_TRUE(item->packMesh->activeSelf());
  EXPECT_FALSE(item->hangerMesh->activeSelf());
}

TEST_F(Rack, PriceLabelShowsWhileTheRackHoldsATypeAndHidesAtTheNextResetAfterTheLastTake) {
  StepFrames(1);  // racks remember their own name when they start
  ClotheData* item = Place(rack);
  game::InfoLabel& label = *rack.infoLabel;
  EXPECT_TRUE(label.gameObject().activeSelf());
  // No selling price was stored, so racking stored the unit price of 1.5, which the label shows
  // with two decimals.
  EXPECT_EQ(label.price->text(), "1.50");  // the unit price became the selling price
  EXPECT_EQ(label.OnPriceLabelInteract->product, item);

  ClotheData* second = Place(rack);
  EXPECT_EQ(label.OnPriceLabelInteract->product, second);
  // The label was pointing at this second item, so taking it must move the label back to the
  // remaining one.
  Take(rack, *second);
  EXPECT_EQ(label.OnPriceLabelInteract->product, item) << "the label prices an item still on the rack";
  EventsManager::DoFireSetPriceLabelsActiveState();
  EXPECT_TRUE(label.gameObject().activeSelf()) << "a rack with items keeps its label";

  Take(rack, *item);
  EXPECT_EQ(rack.clotheType, ClotheDataType::MensShirt1) << "the type stays until the reset";
  EXPECT_TRUE(label.gameObject().activeSelf());
  // The same event that left the label alone while items remained now clears the type and hides
  // it, because the rack is empty.
  EventsManager::DoFireSetPriceLabelsActiveState();
  EXPECT_EQ(rack.clotheType, ClotheDataType::None);
  EXPECT_EQ(rack.infoProduct, ClotheDataType::None);
  // Without a type the info text falls back to the name the rack remembered in the first frame,
  // which is why a frame was stepped at the top.
  EXPECT_EQ(rack.InfoText(), "Rack");
  EXPECT_FALSE(label.gameObject().activeSelf());
  EXPECT_TRUE(stand->products.empty());
}

TEST_F(Rack, RackingStoresTheUnitPriceOnlyWhenNoSellingPriceIsStored) {
  Place(rack);
  EXPECT_FLOAT_EQ(DB::GetSellingPrice(ClotheDataType::MensShirt1), 1.5f);
  DB::SetSellingPrice(ClotheDataType::MensShirt1, 2.75f);
  // The second placement must leave a price that is already stored alone: 2.75 stays and does not
  // fall back to 1.5.
  Place(rack);
  EXPECT_FLOAT_EQ(DB::GetSellingPrice(ClotheDataType::MensShirt1), 2.75f);
  // The price was changed directly in DB, so the label is told to read it again.
  EventsManager::DoFireUpdatePriceLabelPrice();
  EXPECT_EQ(rack.infoLabel->price->text(), "2.75");
}

class RackRestore : public Rack {
 protected:
  // Dress1 is the one type with a template here, which is why the Skirt1 row further down restores
  // no items.
  RackRestore() { source->templates = {{ClotheDataType::Dress1, dress.get()}}; }
  stock_fixtures::ScopedProductTemplate dress{"Test/Dress", ClotheDataType::Dress1, ClotheWearType::Full};
  stock_fixtures::ProductSource* source =
      world().CreateObject("Spawner")->AddComponent<stock_fixtures::ProductSource>();
};

TEST_F(RackRestore, ASavedRowRestoresItsItemsAtOnceAtTheSavedScale) {
  // The arguments are the rack's index on the stand, the type, the count and the scale.
  stand->LoadData(0, ClotheDataType::Dress1, 3, {0.5f, 0.5f, 0.5f});
  ASSERT_EQ(rack.GetTotalItemCount(), 3);
  for (ClotheData* item : rack.GetItemsAsList()) {
    // Checked without stepping time: restored items are put straight onto their points and do not
    // glide.
    EXPECT_EQ(item->transform().localPosition(), Vec3{});
    EXPECT_EQ(item->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
  }
  EXPECT_EQ(rack.GetScale(), Vec3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(stand->products.size(), 3u);
  EXPECT_TRUE(rack.infoLabel->gameObject().activeSelf());
}

TEST_F(RackRestore, ARowOfATypeWithoutTemplateOrBeyondTheRacksRestoresNothing) {
  stand->LoadData(0, ClotheDataType::Skirt1, 2, {1, 1, 1});
  // The rack takes the saved type even though no item could be made for it.
  EXPECT_EQ(rack.clotheType, ClotheDataType::Skirt1);
  EXPECT_TRUE(rack.IsRackEmpty());
  // The stand has a single rack, index 0, so both 5 and -1 are out of range and must be ignored.
  stand->LoadData(5, ClotheDataType::Dress1, 2, {1, 1, 1});
  stand->LoadData(-1, ClotheDataType::Dress1, 2, {1, 1, 1});
  EXPECT_TRUE(rack.IsRackEmpty());
}

TEST_F(RackRestore, ASavedRowLongerThanTheRackFillsItAndStops) {
  stand->LoadData(0, ClotheDataType::Dress1, 9, {1, 1, 1});
  // Nine were saved but the rack has four points, so four are restored and the rest dropped, in
  // the stand's list as well.
  EXPECT_EQ(rack.GetTotalItemCount(), 4);
  EXPECT_EQ(stand->products.size(), 4u);
}

TEST_F(Rack, AMannequinSpotWearsItsOwnModelOfThePlacedTypeUntilTaken) {
  // The models follow the order of the types given, so clothes[1] is the one for Dress2.
  game::MannequinSpot* spot = stock_fixtures::MakeMannequinSpot(
      world(), rack, ClotheWearType::Full, {ClotheDataType::Dress1, ClotheDataType::Dress2});
  ClotheData* dress = Place(rack, ClotheDataType::Dress2, ClotheWearType::Full);
  EXPECT_FALSE(spot->clothes[1]->gameObject().activeSelf()) << "dressed on arrival";
  StepSeconds(0.3f);
  EXPECT_FALSE(spot->clothes[0]->gameObject().activeSelf());
  EXPECT_TRUE(spot->clothes[1]->gameObject().activeSelf());
  // Once the mannequin wears its own model, the item's hanger model is hidden, so the dress is not
  // seen twice.
  EXPECT_FALSE(dress->hangerMesh->activeSelf());
  Take(rack, *dress);
  EXPECT_FALSE(spot->clothes[1]->gameObject().activeSelf());
}

TEST_F(Rack, AShoeDisplayKeepsTheFirstSampleUntilTheRackIsReset) {
  game::Storage* shelf = MakeStand(world(), {{.points = 3, .shoeDisplay = true}},
                                   game::StorageType::ShoeStand, ClotheDataType::ShoeStall);
  HangerContainer& shoeRack = *shelf->HangerContainers[0];
  auto* display = shoeRack.gameObject().GetComponent<game::ShoeDisplay>();
  Place(shoeRack, ClotheDataType::BlackSneakers, ClotheWearType::Shoes);
  StepSeconds(0.3f);
  ASSERT_NE(display->sample(), nullptr);
  engine::GameObject* sample = display->sample();
  EXPECT_EQ(sample->name, "Model");
  Place(shoeRack, ClotheDataType::BlackSneakers, ClotheWearType::Shoes);
  StepSeconds(0.3f);
  // The second pair must neither replace the sample nor add another: the same object remains, as
  // the display point's single child.
  EXPECT_EQ(display->sample(), sample);
  EXPECT_EQ(display->DisplayPoint->transform().childCount(), 1);

  // Items are taken while the list is walked, so this relies on GetItemsAsList giving a list that
  // Take does not change.
  for (ClotheData* item : shoeRack.GetItemsAsList()) Take(shoeRack, *item);
  EventsManager::DoFireSetPriceLabelsActiveState();
  // The sample is tied to the reset and not to the last take, like the rack's type and label.
  EXPECT_EQ(display->sample(), nullptr);
}

TEST_F(Rack, TheFirstItemRackedInTheTutorialPointsAtThePriceLabel) {
  auto* log = world().CreateObject("Log")->AddComponent<stock_fixtures::MessageLog>();
  // Racking an item at step 4 sends the message and moves on to step 5. The second placement then
  // finds step 5 and stays silent, so the log holds one message.
  DB::SetTutorialStep(4);
  Place(rack);
  EXPECT_EQ(log->last(), game::Storage::kFirstPriceMessage);
  EXPECT_EQ(DB::TutorialStep(), 5);
  Place(rack);
  EXPECT_EQ(log->messages.size(), 1u);
}

}  // namespace
