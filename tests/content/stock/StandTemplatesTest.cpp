/*
 * Checks the furniture and product templates by instantiating them and comparing the result with
 * the layout and product tables they are built from. The fixture registers the content first,
 * since loading a template by path depends on it. The tests then make a stand, put garments or
 * shoes on its racks and look at what the scene shows: parents, rotations, active meshes and label
 * text. The game scene is not loaded here, so a test sees just the objects it makes itself.
 */
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/layout/StandLayout.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/core/DB.h"
#include "game/premises/FittingRoom.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/InfoLabel.h"
#include "game/stock/MannequinClothe.h"
#include "game/stock/MannequinSpot.h"
#include "game/stock/ShoeDisplay.h"
#include "game/stock/Storage.h"
#include "tests/support/TestWorld.h"

namespace {

using game::ClotheDataType;

class StandTemplates : public testing_support::TestWorld {
 protected:
  StandTemplates() {
    // The registration's error text goes into the failure message, which explains the failed loads
    // that would follow.
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
  }
  // Makes a new stand at each call and returns its Storage, or null when nothing could be
  // instantiated or the object has no such component.
  game::Storage* MakeStand(ClotheDataType type) {
    engine::GameObject* stand =
        engine::Instantiate(engine::Resources::Load(content::FurnitureTemplatePath(type)));
    return stand ? stand->GetComponent<game::Storage>() : nullptr;
  }
};

TEST_F(StandTemplates, EveryFurnitureTypeIsAStandShapedByItsLayout) {
  // The furniture types are the enum values 67 to 84 inclusive, 18 in all; a type added outside
  // this range is not covered until the bounds change.
  for (int n = 67; n <= 84; ++n) {
    const auto type = static_cast<ClotheDataType>(n);
    const content::StandLayout* layout = content::StandLayoutOf(type);
    ASSERT_NE(layout, nullptr) << n;
    game::Storage* stand = MakeStand(type);
    ASSERT_NE(stand, nullptr) << n;
    EXPECT_EQ(stand->productType, type);
    EXPECT_EQ(stand->storageType, content::Data().Furniture(type)->storageType) << n;
    EXPECT_EQ(stand->standPoints.size(), layout->standPoints.size()) << n;
    EXPECT_NE(stand->gameObject().GetComponent<engine::NavMeshObstacle>(), nullptr) << n;
    EXPECT_NE(stand->gameObject().GetComponent<engine::BoxCollider>(), nullptr) << n;
    // This has to stop the test on a mismatch, because the loop below uses one index for both
    // lists.
    ASSERT_EQ(stand->HangerContainers.size(), layout->racks.size()) << n;
    for (size_t r = 0; r < layout->racks.size(); ++r) {
      const content::RackLayout& rackLayout = layout->racks[r];
      game::HangerContainer* rack = stand->HangerContainers[r].get();
      ASSERT_NE(rack, nullptr);
      EXPECT_EQ(rack->Points.size(), rackLayout.points.size()) << n << " rack " << r;
      EXPECT_EQ(rack->foldClothe, rackLayout.foldClothe);
      // A label must exist exactly when the layout describes one, and it starts hidden because an
      // empty rack has no price to show.
      EXPECT_EQ(static_cast<bool>(rack->infoLabel), rackLayout.label.has_value());
      if (rack->infoLabel) {
        EXPECT_FALSE(rack->infoLabel->gameObject().activeSelf());
      }
      EXPECT_NE(rack->gameObject().GetComponent<engine::BoxCollider>(), nullptr);
      EXPECT_EQ(rack->gameObject().GetComponent<game::ShoeDisplay>() != nullptr,
                rackLayout.shoeDisplay.has_value());
      auto* spot = rack->gameObject().GetComponent<game::MannequinSpot>();
      ASSERT_EQ(spot != nullptr, rackLayout.mannequin.has_value()) << n;
      if (spot) {
        // The gender is read without a check, so furniture whose layout has a mannequin must also
        // carry a gender in its data. Every dress model on the mannequin has to belong to a
        // product of that same gender.
        EXPECT_EQ(spot->genderType, *content::Data().Furniture(type)->gender);
        EXPECT_FALSE(spot->clothes.empty()) << n;
        for (const auto& model : spot->clothes)
          EXPECT_EQ(content::Data().Product(model->type)->gender, spot->genderType);
      }
    }
  }
}

TEST_F(StandTemplates, TheFittingRoomDrawsItsCurtainsForTheCustomerInside) {
  game::Storage* stand = MakeStand(ClotheDataType::FittingCubicle);
  auto* room = stand->gameObject().GetComponent<game::FittingRoom>();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->enterPoint && room->insidePoint && room->curtainsAnim);
  // Taken before anything moves the curtains, so it is the width the template gives them when
  // open. The last checks compare against it.
  const float open = room->curtainsAnim->transform().localScale().x;
  StepFrames(1);
  // False draws the curtains to their full width, a scale of 1, and true gathers them back to the
  // open width.
  room->SetCurtains(false);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(room->curtainsAnim->transform().localScale().x, 1);
  room->SetCurtains(true);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(room->curtainsAnim->transform().localScale().x, open);
  EXPECT_LT(open, 0.5f);
}

TEST_F(StandTemplates, TheStartingRackTakesAGarmentAndShowsItsPrice) {
  game::Storage* stand = MakeStand(ClotheDataType::ClothesRack1);
  StepFrames(1);
  game::HangerContainer& rack = *stand->HangerContainers[0];
  auto* shirt =
      engine::Instantiate(engine::Resources::Load(content::ProductTemplatePath(ClotheDataType::MensShirt1)))
          ->GetComponent<game::ClotheData>();
  rack.AddToRack(*shirt);
  // The garment must have arrived by now: the checks want it parented to the rack's first point,
  // with its hanging model on.
  StepSeconds(0.3f);
  EXPECT_EQ(shirt->transform().parent(), &rack.Points[0]->transform());
  EXPECT_TRUE(shirt->hangerMesh->activeSelf());
  EXPECT_TRUE(rack.infoLabel->gameObject().activeSelf());
  // The label shows two decimals, so a price of 12.5 must read 12.50.
  EXPECT_EQ(rack.infoLabel->price->text(),
            fmt::format("{:.2f}", game::DB::GetSellingPrice(ClotheDataType::MensShirt1)));
  EXPECT_EQ(stand->GetItemsCountInShelf(), 1);
}

// On every rail of the round rack the garments hang side by side along the rail, as shops hang
// them: the hanging model turns on the side rails, the item itself keeps its point's pose.
TEST_F(StandTemplates, GarmentsOnTheRoundRackFaceAlongEachRail) {
  game::Storage* stand = MakeStand(ClotheDataType::ClothesRack2);
  StepFrames(1);
  ASSERT_EQ(stand->HangerContainers.size(), 4u);
  std::vector<game::ClotheData*> shirts;
  for (const auto& rack : stand->HangerContainers) {
    auto* shirt =
        engine::Instantiate(engine::Resources::Load(content::ProductTemplatePath(ClotheDataType::MensShirt1)))
            ->GetComponent<game::ClotheData>();
    // No frame is stepped between this call and the checks below, so SpawnToRack has to place and
    // turn the garment at once.
    rack->SpawnToRack(*shirt, true, {1, 1, 1});
    shirts.push_back(shirt);
  }
  for (size_t i = 0; i < shirts.size(); ++i) {
    const game::HangerContainer& rack = *stand->HangerContainers[i];
    // The rail's direction runs from its first point to its last, which needs at least two points
    // at different places.
    const engine::Vec3 rail = rack.Points.back()->transform().position() - rack.Points.front()->transform().position();
    // The hanging mesh's front faces +x in its model: that way must run along the rail.
    const engine::Vec3 front = shirts[i]->hangerMesh->transform().GetChild(0)->TransformDirection({1, 0, 0});
    // The absolute value accepts a garment facing either way along the rail, and 0.99 allows about
    // 8 degrees of error.
    EXPECT_GT(std::abs(engine::Dot(front, rail.Normalized())), 0.99f) << "rail " << i;
    // The turn belongs to the hanging model's child; the garment itself must keep an identity
    // rotation relative to its point.
    EXPECT_EQ(shirts[i]->transform().localRotation(), engine::Quat{}) << "rail " << i;
  }
  // Moved to a straight rack, a garment turns back.
  game::HangerContainer& straight = *MakeStand(ClotheDataType::ClothesRack1)->HangerContainers[0];
  // This shirt comes from the second rail, so a turn left over from there would show here. Placing
  // a garment must therefore set the model's rotation for the new rack, including setting it back
  // to zero.
  straight.SpawnToRack(*shirts[1], true, {1, 1, 1});
  EXPECT_EQ(shirts[1]->hangerMesh->transform().GetChild(0)->localRotation(), engine::Quat::Euler({0, 0, 0}));
}

// The shoe stand's shelves slant down to the front: a pair placed there leans with its shelf (toes
// down, toward the customer), the sample on the shelf's end too, while the points stay where the
// layout puts them.
TEST_F(StandTemplates, ShoesLeanWithTheShoeStandsSlantedShelves) {
  game::Storage* stand = MakeStand(ClotheDataType::ShoeStall);
  StepFrames(1);
  ASSERT_FALSE(stand->HangerContainers.empty());
  game::HangerContainer& shelf = *stand->HangerContainers[0];
  const content::RackLayout& layout = content::StandLayoutOf(ClotheDataType::ShoeStall)->racks[0];
  // With no tilt the expected drop would be zero, and the checks below would pass for shoes
  // standing level.
  ASSERT_GT(layout.tilt, 0);
  for (size_t i = 0; i < shelf.Points.size(); ++i)
    EXPECT_EQ(shelf.Points[i]->transform().localPosition(), layout.points[i]) << i;
  auto* pair = engine::Instantiate(engine::Resources::Load(content::ProductTemplatePath(ClotheDataType::BlackSneakers)))
                   ->GetComponent<game::ClotheData>();
  shelf.SpawnToRack(*pair, true, {1, 1, 1});
  StepFrames(1);
  // A forward vector tilted down by an angle has a height of minus its sine: 10 degrees would give
  // about -0.17.
  const float drop = -std::sin(layout.tilt * engine::kDeg2Rad);
  EXPECT_NEAR(pair->transform().TransformDirection({0, 0, 1}).y, drop, 1e-3f) << "toes down to the front";
  engine::Transform* sample = shelf.transform().Find("DisplayPoint");
  ASSERT_NE(sample, nullptr);
  ASSERT_GT(sample->childCount(), 0);
  EXPECT_NEAR(sample->GetChild(0)->TransformDirection({0, 0, 1}).y, drop, 1e-3f) << "the sample leans too";
}

TEST_F(StandTemplates, AMannequinShowsItsOwnDressWhenOneIsPlaced) {
  game::Storage* stand = MakeStand(ClotheDataType::FemaleMannequin1);
  game::HangerContainer& upper = *stand->HangerContainers[0];
  const ClotheDataType dress = ClotheDataType::Dress1;
  auto* item = engine::Instantiate(engine::Resources::Load(content::ProductTemplatePath(dress)))
                   ->GetComponent<game::ClotheData>();
  // The rack is told about the dress before the garment is put on it, and the checks look at the
  // result of both calls.
  upper.LoadData(dress, 0, {1, 1, 1});
  upper.SpawnToRack(*item, true, {1, 1, 1});
  auto* spot = upper.gameObject().GetComponent<game::MannequinSpot>();
  // Counting is needed besides the type check, which would pass without being run if no model were
  // shown.
  int shown = 0;
  for (const auto& model : spot->clothes)
    if (model->gameObject().activeSelf()) {
      ++shown;
      EXPECT_EQ(model->type, dress);
    }
  EXPECT_EQ(shown, 1);
  // The garment's own hanging model must be off, or the dress would be seen twice.
  EXPECT_FALSE(item->hangerMesh->activeSelf());
}

}  // namespace
