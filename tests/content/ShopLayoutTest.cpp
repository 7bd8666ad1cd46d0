/*
 * Checks the measurements of the shop and stand layouts as plain data, without building a scene.
 * Most tests turn a layout point into a world position and pass it to ExpectStandable, which
 * compares it with the ground, the walls and the two fixtures. The others compare counts and
 * distances that depend on one another, such as stock boxes against licensed products. Moving a
 * block, a pose or a stand in the layout can therefore fail a test about something else nearby.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/layout/ShopLayout.h"
#include "content/layout/StandLayout.h"
#include "content/loading/GameData.h"

namespace {

using content::Block;
using content::BlockKind;
using content::Shop;
using engine::Vec3;

// Lintels and the ceiling are overhead: people walk under them.
bool BlocksWalking(const Block& b) {
  // Compares the block's underside with a height of 2. A wall piece centred at y 2.6 and 0.8 high
  // has its underside at 2.2 and is ignored; one that starts at the floor blocks.
  return (b.kind == BlockKind::Wall || b.kind == BlockKind::Glass) && b.center.y - b.size.y * 0.5f < 2.0f;
}

// Looks from above and ignores height; the edge counts as inside. The margin widens the block on
// every side: a block 2 wide centred at x 0 with margin 0.3 covers x from -1.3 to 1.3.
bool InsideXZ(const Block& b, Vec3 p, float margin = 0) {
  return std::abs(p.x - b.center.x) <= b.size.x * 0.5f + margin &&
         std::abs(p.z - b.center.z) <= b.size.z * 0.5f + margin;
}

// A point people stand on: on some ground and clear of walls and fixtures by a body's radius.
void ExpectStandable(Vec3 p, const std::string& what) {
  const auto& s = Shop();
  bool onGround = false;
  for (const Block& b : s.blocks) {
    // No margin here: the point itself must be over ground, and one ground block is enough.
    if (b.kind == BlockKind::Ground && InsideXZ(b, p)) onGround = true;
    if (BlocksWalking(b) && InsideXZ(b, p, 0.3f)) ADD_FAILURE() << what << " is inside " << b.name;
  }
  EXPECT_TRUE(onGround) << what;
  // Tested apart from the blocks and with a slightly smaller margin, 0.25 instead of 0.3.
  for (const Block* b : {&s.counter.body, &s.laptopDesk})
    if (InsideXZ(*b, p, 0.25f)) ADD_FAILURE() << what << " is inside " << b->name;
}

TEST(ShopLayout, TheCounterHasItsItemPlacesAndQueue) {
  const auto& c = Shop().counter;
  EXPECT_GE(c.productsPlacePoints.size(), 51u);
  EXPECT_GE(c.customerStandPoints.size(), 6u);
  for (size_t i = 0; i < c.productsPlacePoints.size(); ++i) {
    const Vec3 p = c.productsPlacePoints[i];
    EXPECT_TRUE(InsideXZ(c.body, p)) << "item place " << i << " is off the counter";
    // The body's centre plus half its height is the counter top; items may lie up to 0.2 above or
    // below it.
    EXPECT_NEAR(p.y, c.body.center.y + c.body.size.y * 0.5f, 0.2f) << i;
  }
  for (size_t i = 0; i < c.customerStandPoints.size(); ++i)
    ExpectStandable(c.customerStandPoints[i].position, "queue place " + std::to_string(i));
  for (const auto& [pose, what] :
       {std::pair{c.startPoint, "till"}, {c.leavePoint, "leave point"}, {c.frontPoint, "front point"}})
    ExpectStandable(pose.position, what);
}

TEST(ShopLayout, TheStoreRoomHoldsAStockBoxForEveryLicensedProduct) {
  std::string error;
  auto data = content::LoadGameData(content::DefaultDataDir(), error);
  ASSERT_TRUE(data) << error;
  size_t licensed = 0;
  for (const auto& l : data->licences) licensed += l.products.size();
  // Each product of each licence needs a box of its own, so adding products to the data can call
  // for another shelf here.
  EXPECT_GE(Shop().stockShelves.size() * content::StockShelfLayout::kBoxesPerShelf, licensed);
  for (size_t i = 0; i < Shop().stockShelves.size(); ++i)
    ExpectStandable(Shop().stockShelves[i].standPoint.position, "shelf stand point " + std::to_string(i));
}

TEST(ShopLayout, TheNewGamesRackStandsOnTheSalesFloor) {
  const auto& s = Shop();
  // The rack's position is relative to the storage container, so the two are added to get its
  // place in the shop.
  const Vec3 world = s.storageContainer.position + s.firstRack.position;
  const engine::Quat turn = engine::Quat::Euler(s.firstRack.euler);
  const content::StandLayout* rack = content::StandLayoutOf(game::ClotheDataType::ClothesRack1);
  ASSERT_NE(rack, nullptr);
  // Stand points are relative to the stand: they are turned with it first and moved to its place
  // afterwards.
  for (const Vec3& p : rack->standPoints) ExpectStandable(world + turn * p, "first rack stand point");
  // Off the customers' way from the entrance to the till and clear of the queue.
  const Vec3 entrance{0, 0, 0.5f};
  const Vec3 toTill = s.counter.frontPoint.position - entrance;
  // Finds the point of the straight way nearest to the rack, as a fraction clamped to its ends.
  // With a way from z 0.5 to z 10.5 and a rack at x 3, z 5.5, the fraction is 50 / 100 = 0.5 and
  // the distance is 3.
  const float along = std::clamp(engine::Dot(world - entrance, toTill) / toTill.SqrLength(), 0.0f, 1.0f);
  EXPECT_GT(engine::Distance(world, entrance + toTill * along), rack->footprint.x * 0.5f + 0.6f);
  for (const content::Pose& place : s.counter.customerStandPoints)
    EXPECT_GT(engine::Distance(world, place.position), rack->footprint.x * 0.5f + 1.0f);
}

TEST(ShopLayout, TheStreetWalkCrossesTheShopTrigger) {
  const auto& s = Shop();
  const Vec3 a = s.customerSpawn.position, b = s.customerWalkEnd.position;
  EXPECT_EQ(a.z, b.z);
  // The x is the trigger's own centre, so only the walk's z is really tested. The next two lines
  // add that the walk starts on one side of that centre and ends on the other.
  EXPECT_TRUE(InsideXZ(s.shopTrigger, {s.shopTrigger.center.x, 0, a.z}));
  EXPECT_LT(a.x, s.shopTrigger.center.x);
  EXPECT_GT(b.x, s.shopTrigger.center.x);
  ExpectStandable(a, "customer spawn");
  ExpectStandable(b, "walk end");
  for (const auto& p : s.hiringSpots) ExpectStandable(p.position, "hiring spot");
  EXPECT_GE(s.hiringSpots.size(), 4u);  // two kinds of candidate, two passes each
}

TEST(ShopLayout, NothingBlocksTheDoorways) {
  const auto& s = Shop();
  // ExpectStandable keeps 0.3 clear around each point, so the samples at x -1.1 and 1.1 ask for
  // room out to 1.4 on both sides.
  const Vec3 entrance[] = {{0, 0, -0.5f}, {0, 0, 0}, {-1.1f, 0, 0}, {1.1f, 0, 0}, {0, 0, 0.5f}};
  for (Vec3 p : entrance) ExpectStandable(p, "entrance");
  for (float z : {1.8f, 2.5f, 3.2f}) {
    for (const Block& b : s.blocks)
      if (BlocksWalking(b)) {
        EXPECT_FALSE(InsideXZ(b, {10, 0, z})) << b.name << " blocks the store room";
      }
  }
}

TEST(ShopLayout, EverySectionFitsBeforeTheFarBackWall) {
  const auto& s = Shop();
  // The root is turned round, so its local depth points into the shop.
  const float lastWallBack =
      s.backWallRoot.position.z - s.sectionStep * s.sectionCount + s.backWall.size.z * 0.5f;
  int farWalls = 0;
  for (const Block& b : s.blocks)
    if (b.name.rfind("FarBackWall", 0) == 0) {
      ++farWalls;
      // With a root at z 20, three steps of -4 and a wall 0.2 thick, the last wall's back is at 20
      // + 12 + 0.1 = 32.1, and the far wall's near face must lie beyond that.
      EXPECT_LT(lastWallBack, b.center.z - b.size.z * 0.5f);
    }
  // Without this the test would pass if no block carried the name.
  EXPECT_GT(farWalls, 0);
}

TEST(StandLayouts, EveryStandTypeHasAShapeFitForItsUse) {
  for (int n = 67; n <= 84; ++n) {
    const auto type = static_cast<game::ClotheDataType>(n);
    const content::StandLayout* s = content::StandLayoutOf(type);
    ASSERT_NE(s, nullptr) << n;
    // Types 73 to 78 are for show only: they must have neither racks nor stand points, and all the
    // others must have both.
    const bool decor = n >= 73 && n <= 78;
    EXPECT_EQ(s->racks.empty(), decor) << n;
    EXPECT_EQ(s->standPoints.empty(), decor) << n;
    for (const auto& rack : s->racks) EXPECT_FALSE(rack.points.empty()) << n;
    if (game::IsMannequinType(type)) {
      ASSERT_EQ(s->racks.size(), 2u) << n;
      // The order is fixed: the top is rack 0 and the bottom is rack 1.
      EXPECT_EQ(s->racks[0].mannequin->wearType, game::ClotheWearType::Top);
      EXPECT_EQ(s->racks[1].mannequin->wearType, game::ClotheWearType::Bottom);
    }
    EXPECT_EQ(s->fittingRoom.has_value(), type == game::ClotheDataType::FittingCubicle) << n;
  }
  for (const auto& rack : content::StandLayoutOf(game::ClotheDataType::ShoeStall)->racks)
    EXPECT_TRUE(rack.shoeDisplay.has_value());
}

}  // namespace
