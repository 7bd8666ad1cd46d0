#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/events/StockEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/premises/TrashCanItem.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"
#include "tests/support/TestWorld.h"

namespace {

namespace E = game::EventsManager;

// Records the boxes handed to the spawner for removal, as the item spawner does.
class Removals : public engine::Component {
 public:
  std::vector<game::ClothBox*> boxes;
  void OnEnable() override { E::OnDestroyBox.Add(this, &Removals::Remove); }
  void OnDisable() override { E::OnDestroyBox.Remove(this, &Removals::Remove); }
  void Remove(game::ClothBox* box) { boxes.push_back(box); }
};

class TrashCan : public testing_support::TestWorld {
 protected:
  TrashCan() {
    engine::GameObject* canObject = world().CreateObject("TrashCan");
    can = canObject->AddComponent<game::TrashCanItem>();
    can->eatenBoxPoint = world().CreateObject("EatenBoxPoint", &canObject->transform());
    removals = world().CreateObject("Spawner")->AddComponent<Removals>();
    StepFrames(1);
  }
  // A delivery box at 1 m from the can; `items` of its points hold something.
  game::ClothBox* Box(int points, int items) {
    engine::GameObject* root = world().CreateObject("GarmentBox");
    root->transform().SetPosition({1, 0, 0});
    auto* box = root->AddComponent<game::ClothBox>();
    root->AddComponent<game::PickableItem>();
    root->AddComponent<engine::BoxCollider>();
    root->AddComponent<engine::Rigidbody>();
    auto* spawner = world().CreateObject("Spawner", &root->transform())->AddComponent<game::ClothSpawner>();
    for (int i = 0; i < points; ++i) {
      engine::GameObject* point = world().CreateObject("Point", &spawner->transform());
      spawner->Points.emplace_back(point);
      if (i < items) world().CreateObject("Item", &point->transform());
    }
    box->spawner = spawner;
    return box;
  }
  void Enter(game::ClothBox& box) { can->OnTriggerEnter(*box.gameObject().GetComponent<engine::Collider>()); }

  game::TrashCanItem* can = nullptr;
  Removals* removals = nullptr;
};

TEST_F(TrashCan, SwallowsAnEmptyBoxAndIgnoresOneWithItemsLeft) {
  game::ClothBox* full = Box(4, 1);
  game::ClothBox* empty = Box(4, 0);
  Enter(*full);
  Enter(*empty);
  EXPECT_FALSE(can->IsSwallowing(*full));
  EXPECT_TRUE(can->IsSwallowing(*empty));
  EXPECT_TRUE(full->gameObject().GetComponent<engine::Collider>()->enabled()) << "it bounces off";
  EXPECT_FALSE(empty->gameObject().GetComponent<engine::Collider>()->enabled());
  StepSeconds(1.2f);
  ASSERT_EQ(removals->boxes.size(), 1u);
  EXPECT_EQ(removals->boxes[0], empty);
  EXPECT_FALSE(empty->gameObject().activeSelf());
  EXPECT_FALSE(can->IsSwallowing(*empty));
}

TEST_F(TrashCan, EachBoxIsSwallowedOnceAndWhole) {
  game::ClothBox* first = Box(2, 0);
  game::ClothBox* second = Box(0, 0);  // no points: empty too
  Enter(*first);
  StepSeconds(0.5f);
  Enter(*second);  // a second box does not stop the first half-way
  Enter(*first);   // nor does the first enter twice
  StepSeconds(1.2f);
  ASSERT_EQ(removals->boxes.size(), 2u);
  EXPECT_EQ(removals->boxes[0], first);
  EXPECT_EQ(removals->boxes[1], second);
}

// An empty box carried into the can leaves the hands at once, and the can alone owns it: it
// entering again while it shrinks changes nothing.
TEST_F(TrashCan, ABoxCarriedInLeavesTheHandsAndIsSwallowedOnce) {
  auto* hands = world().CreateObject("Hands")->AddComponent<game::Pl_InteractionsManager>();
  game::ClothBox* box = Box(2, 0);
  StepFrames(1);
  hands->singleItem = box->gameObject().GetComponent<game::PickableItem>();
  Enter(*box);
  EXPECT_FALSE(hands->singleItem) << "the hands hold no box that is going";
  StepSeconds(0.3f);
  Enter(*box);
  StepSeconds(1.2f);
  ASSERT_EQ(removals->boxes.size(), 1u);
  EXPECT_EQ(can->boxesSwallowed(), 1);
}

}  // namespace
