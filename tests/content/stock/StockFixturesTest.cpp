#include <string>

#include "content/Content.h"
#include "content/layout/BoxLayout.h"
#include "content/stock/StockTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Resources.h"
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
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
  }
  engine::GameObject* Make(const char* path) { return engine::Instantiate(engine::Resources::Load(path)); }
};

TEST_F(StockContent, BoxesHoldAsManyItemsAsTheirProductsSayAndHaveLids) {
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
    EXPECT_EQ(box->GetComponent<game::Item>(), clothBox) << "aiming at a box finds the box, not its pick-up";
    EXPECT_EQ(clothBox->spawner->GetPointsCount(), c.points);
    EXPECT_NE(box->GetComponent<game::PickableItem>(), nullptr);
    auto* lid = box->GetComponent<game::OpenCloseAnimation>();
    ASSERT_NE(lid, nullptr);
    EXPECT_NE(lid->anim->GetClip("Open"), nullptr);
    EXPECT_NE(lid->anim->GetClip("Close"), nullptr);
  }
  for (const auto& [type, product] : content::Data().products)
    EXPECT_EQ(product.totalInBox, product.wearType == game::ClotheWearType::Shoes
                                      ? content::kShoeBox.PointCount()
                                      : content::kGarmentBox.PointCount())
        << static_cast<int>(type);

  engine::GameObject* furniture = Make(content::kFurnitureBoxPath);
  auto* box = furniture->GetComponent<game::FurnitureBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->boxType, game::BoxType::OpenClose);
  EXPECT_EQ(furniture->GetComponent<game::FurnitureAppear>()->item, box);
  EXPECT_NE(furniture->GetComponent<game::OpenCloseAnimation>(), nullptr);
}

TEST_F(StockContent, TheShopHasTheSpawnerTruckAndAStoreRoomFilledFromTheFirstLicence) {
  game::DB::PurchaseLicense(content::Data().licences.front().licenseID);
  world().LoadScene("Gameplay");
  StepFrames(3);
  game::ItemSpawner* spawner = EventsManager::DOFireGetItemSpawner();
  ASSERT_NE(spawner, nullptr);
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
  EXPECT_EQ(room->stockBoxes.size(), 96u);
  const auto& first = content::Data().licences.front().products;
  ASSERT_EQ(room->clothes.size(), first.size());
  for (size_t i = 0; i < room->stockBoxes.size(); ++i) {
    EXPECT_EQ(room->stockBoxes[i]->gameObject().activeSelf(), i < first.size()) << i;
    if (i < first.size()) {
      EXPECT_EQ(room->stockBoxes[i]->type, first[i]);
    }
  }
  EXPECT_TRUE(room->shelf[0]->gameObject().activeSelf());
  EXPECT_FALSE(room->shelf[1]->gameObject().activeSelf());
}

}  // namespace
