/*
 * Checks the boxes stock comes in and the parts of the shop scene that handle stock. Some tests
 * instantiate box templates directly and compare them with the box layouts and the product table.
 * Others buy the first licence, load the gameplay scene and examine the building's finish, the
 * item spawner and the store room. The licence has to be bought before the scene loads, since the
 * store room's contents are expected to match it a few frames later.
 */
#include <string>

#include "content/Content.h"
#include "content/layout/BoxLayout.h"
#include "content/layout/ShopLayout.h"
#include "content/stock/StockTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/player/PickableItem.h"
#include "game/premises/OpenCloseAnimation.h"
#include "game/purchasing/TruckDelivery.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/StockBox.h"
#include "game/stock/StockingShelf.h"
#include "game/stock/StoreRoomController.h"
#include "tests/support/TestWorld.h"

namespace {

using game::ClotheDataType;
namespace EventsManager = game::EventsManager;

class StockContent : public testing_support::TestWorld {
 protected:
  StockContent() {
    std::string error;
    // Registration comes first because the paths used by the tests are loaded as resources.
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
  }
  // Gives a separate object at each call, so two boxes made from one path can be compared with
  // each other.
  engine::GameObject* Make(const char* path) { return engine::Instantiate(engine::Resources::Load(path)); }
};

TEST_F(StockContent, BoxesHoldAsManyItemsAsTheirProductsSayAndHaveLids) {
  // Pairs a box template with the number of points its layout computes, so the expected count
  // follows the layout instead of being written here.
  struct Case {
    const char* path;
    int points;
  };
  for (const Case& c : {Case{content::kGarmentBoxPath, content::kGarmentBox.PointCount()},
                        Case{content::kShoeBoxPath, content::kShoeBox.PointCount()}}) {
    engine::GameObject* box = Make(c.path);
    ASSERT_NE(box, nullptr) << c.path;
    auto* clothBox = box->GetComponent<game::ClothBox>();
    ASSERT_NE(clothBox, nullptr);
    // The object carries a PickableItem as well, yet a lookup by the shared type Item must yield
    // the ClothBox.
    EXPECT_EQ(box->GetComponent<game::Item>(), clothBox) << "aiming at a box finds the box, not its pick-up";
    EXPECT_EQ(clothBox->spawner->GetPointsCount(), c.points);
    EXPECT_NE(box->GetComponent<game::PickableItem>(), nullptr);
    auto* lid = box->GetComponent<game::OpenCloseAnimation>();
    ASSERT_NE(lid, nullptr);
    EXPECT_NE(lid->anim->GetClip("Open"), nullptr);
    EXPECT_NE(lid->anim->GetClip("Close"), nullptr);
  }
  // The count in the product data must equal the points of the box the product is packed in: shoes
  // go in the shoe box, everything else in the garment box. Changing a box layout therefore means
  // changing the product data with it.
  for (const auto& [type, product] : content::Data().products)
    EXPECT_EQ(product.totalInBox, product.wearType == game::ClotheWearType::Shoes
                                      ? content::kShoeBox.PointCount()
                                      : content::kGarmentBox.PointCount())
        << static_cast<int>(type);

  engine::GameObject* furniture = Make(content::kFurnitureBoxPath);
  auto* box = furniture->GetComponent<game::FurnitureBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->boxType, game::BoxType::OpenClose);
  // The appearing effect must refer to the FurnitureBox on this same object.
  EXPECT_EQ(furniture->GetComponent<game::FurnitureAppear>()->item, box);
  EXPECT_NE(furniture->GetComponent<game::OpenCloseAnimation>(), nullptr);
}

// Every box of a kind draws with the same meshes (one batch for a pile of boxes); the tape over
// the seam is split between the two flaps, so each flap has a mesh of its own.
TEST_F(StockContent, BoxesOfAKindShareTheirMeshes) {
  // Returns the mesh's address, so the comparisons test whether boxes share one mesh object and
  // not whether two meshes look alike. A part that is not found gives null.
  const auto mesh = [](engine::GameObject* box, const char* part) {
    engine::Transform* t = box->transform().Find(part);
    return t ? t->gameObject().GetComponent<engine::MeshRenderer>()->mesh.get() : nullptr;
  };
  engine::GameObject* a = Make(content::kGarmentBoxPath);
  engine::GameObject* b = Make(content::kGarmentBoxPath);
  engine::GameObject* shoes = Make(content::kShoeBoxPath);
  for (const char* part : {"Model", "Model/LidLeft", "Model/LidRight"}) {
    // Two missing parts would both be null and compare as equal, so presence is checked before
    // sharing.
    ASSERT_NE(mesh(a, part), nullptr) << part;
    EXPECT_EQ(mesh(a, part), mesh(b, part)) << part;
    EXPECT_NE(mesh(a, part), mesh(shoes, part)) << part << ": another size of box";
  }
  EXPECT_NE(mesh(a, "Model/LidLeft"), mesh(a, "Model/LidRight"));
}

// The floor planks, frames, cornice and the street's shop fronts are drawn only: nothing of them
// collides, so no collider or walkable area moves.
TEST_F(StockContent, TheShopsFinishIsDrawnOnlyAndCoversTheSalesFloor) {
  // Bought before the load so that the scene starts with a licence.
  game::DB::PurchaseLicense(content::Data().licences.front().licenseID);
  world().LoadScene("Gameplay");
  StepFrames(3);
  game::GameplayManager* gameplay = EventsManager::DoFireGetGameplayManager();
  ASSERT_NE(gameplay, nullptr);
  engine::Transform* finish = gameplay->environment->transform().Find("Building/Finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->gameObject().GetComponentsInChildren<engine::Collider>().empty());
  // Without a lower limit on the renderers, an empty node would also pass the check that nothing
  // collides.
  EXPECT_GT(finish->gameObject().GetComponentsInChildren<engine::MeshRenderer>().size(), 50u);
  engine::Transform* planks = finish->Find("SalesFloorPlanks");
  ASSERT_NE(planks, nullptr);
  const engine::Bounds& b = planks->gameObject().GetComponent<engine::MeshRenderer>()->worldBounds();
  for (const content::Block& block : content::Shop().blocks)
    if (block.name == "SalesFloor") {
      // A block is stored as centre and full size: a centre of 2 and a size of 10 span -3 to 7.
      const engine::Vec3 min = block.center - block.size * 0.5f, max = block.center + block.size * 0.5f;
      EXPECT_NEAR(b.min.x, min.x, 1e-3f);
      EXPECT_NEAR(b.max.x, max.x, 1e-3f);
      EXPECT_NEAR(b.min.z, min.z, 1e-3f);
      EXPECT_NEAR(b.max.z, max.z, 1e-3f);
      // The planks fit in a thin layer above the floor block, higher than its top so that the two
      // surfaces do not coincide, and less than 0.005 above it.
      EXPECT_GT(b.min.y, max.y) << "over the floor's top";
      EXPECT_LT(b.max.y, max.y + 0.005f) << "under what lies on the floor";
    }
}

TEST_F(StockContent, TheShopHasTheSpawnerTruckAndAStoreRoomFilledFromTheFirstLicence) {
  game::DB::PurchaseLicense(content::Data().licences.front().licenseID);
  world().LoadScene("Gameplay");
  StepFrames(3);
  game::ItemSpawner* spawner = EventsManager::DOFireGetItemSpawner();
  ASSERT_NE(spawner, nullptr);
  // Any product or furniture type the spawner cannot find could not be delivered, so the whole
  // product table and all 18 furniture values are tried.
  for (const auto& [type, product] : content::Data().products)
    EXPECT_NE(spawner->GetProduct(type), nullptr) << static_cast<int>(type);
  for (int n = 67; n <= 84; ++n)
    EXPECT_NE(spawner->FindFurnintureData(static_cast<ClotheDataType>(n)), nullptr) << n;
  ASSERT_TRUE(spawner->truck);
  EXPECT_NE(spawner->truck->gameObject().GetComponent<engine::Animator>(), nullptr);

  game::GameplayManager* gameplay = EventsManager::DoFireGetGameplayManager();
  auto* room = gameplay->environment->transform()
                   .Find("StoreRoom")
                   ->gameObject()
                   .GetComponent<game::StoreRoomController>();
  ASSERT_NE(room, nullptr);
  // All the boxes exist from the start; a licence decides how many of them are switched on.
  EXPECT_EQ(room->stockBoxes.size(), 96u);
  const auto& first = content::Data().licences.front().products;
  ASSERT_EQ(room->clothes.size(), first.size());
  for (size_t i = 0; i < room->stockBoxes.size(); ++i) {
    // Boxes are used in list order. If the licence had 5 products, boxes 0 to 4 would be active
    // with those types in the same order, and the rest hidden.
    EXPECT_EQ(room->stockBoxes[i]->gameObject().activeSelf(), i < first.size()) << i;
    if (i < first.size()) {
      EXPECT_EQ(room->stockBoxes[i]->type, first[i]);
    }
  }
  // The first licence's products need just the first shelf, so the second stays hidden.
  EXPECT_TRUE(room->shelf[0]->gameObject().activeSelf());
  EXPECT_FALSE(room->shelf[1]->gameObject().activeSelf());
}

}  // namespace
