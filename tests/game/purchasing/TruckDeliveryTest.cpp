/*
 * Checks when and where a delivery truck puts down its boxes. With an animation, loaded boxes stay
 * hidden until the clip's event fires; without one, loading a box puts it down straight away. The
 * fixture makes the truck and its box point, and each test then chooses whether to add the
 * animation. The stacking test fills the truck's list itself and calls ThrowBoxes directly, so its
 * positions depend on no clock.
 */
#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "game/purchasing/TruckDelivery.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

class Truck : public testing_support::TestWorld {
 protected:
  Truck() {
    point->transform().SetPosition({2, 0.25f, -3});
    truck->boxPoint = point;
  }
  // A "Deliver" state of 2 s that unloads at 1 s.
  void GiveAnimation() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Deliver";
    clip->length = 2;
    // The event name matches the truck's ThrowBoxes method. At 1 s it falls between the test's two
    // checks, at about 0.9 s and 1.1 s after loading.
    clip->events.push_back({1, "ThrowBoxes"});
    auto controller = std::make_shared<engine::AnimatorController>();
    const int layer = controller->AddLayer("Base");
    controller->AddState(layer, "Idle");
    controller->AddState(layer, "Deliver", clip);
    controller->AddTransition(layer, "Deliver", "Idle", {}, true, 1);
    truck->gameObject().AddComponent<engine::Animator>()->SetController(controller);
  }
  std::vector<engine::GameObject*> Load(int count) {
    std::vector<engine::GameObject*> loaded;
    for (int i = 0; i < count; ++i) {
      loaded.push_back(world().CreateObject("Box"));
      truck->AddToTruck(*loaded.back());
    }
    return loaded;
  }

  // Members are initialised in declaration order and before the constructor body, so both objects
  // exist when the body links them.
  engine::GameObject* point = world().CreateObject("BoxPoint");
  game::TruckDelivery* truck = world().CreateObject("Truck")->AddComponent<game::TruckDelivery>();
};

TEST_F(Truck, BoxesWaitHiddenUntilTheUnloadingMomentOfTheDelivery) {
  GiveAnimation();
  StepFrames(1);
  auto boxes = Load(2);
  EXPECT_FALSE(boxes[0]->activeSelf());
  StepSeconds(0.9f);
  EXPECT_FALSE(boxes[1]->activeSelf());
  EXPECT_EQ(truck->boxes.size(), 2u);
  StepSeconds(0.2f);
  EXPECT_TRUE(boxes[0]->activeSelf());
  EXPECT_TRUE(boxes[1]->activeSelf());
  EXPECT_TRUE(truck->boxes.empty());
}

TEST_F(Truck, NineBoxesStandInColumnsOfFourAlongNegativeX) {
  auto boxes = Load(0);
  for (int i = 0; i < 9; ++i) {
    boxes.push_back(world().CreateObject("Box"));
    boxes.back()->SetActive(false);
    // Boxes are hidden and listed by hand because AddToTruck, with no animation, would put each
    // one down at once and the nine would never be stacked together.
    truck->boxes.emplace_back(boxes.back());
  }
  truck->ThrowBoxes();
  // Box i stands at x = 2 - 0.8 * (i / 4) and y = 0.25 + 0.4 * (i % 4), with whole division. Box 8
  // opens the third column: x = 2 - 1.6 = 0.4, y = 0.25.
  const Vec3 expected[] = {{2, 0.25f, -3},    {2, 0.65f, -3},    {2, 1.05f, -3},
                           {2, 1.45f, -3},    {1.2f, 0.25f, -3}, {1.2f, 0.65f, -3},
                           {1.2f, 1.05f, -3}, {1.2f, 1.45f, -3}, {0.4f, 0.25f, -3}};
  for (int i = 0; i < 9; ++i) {
    const Vec3 p = boxes[static_cast<size_t>(i)]->transform().position();
    EXPECT_NEAR(p.x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-5f) << i;
    EXPECT_NEAR(p.z, expected[i].z, 1e-5f) << i;
    EXPECT_TRUE(boxes[static_cast<size_t>(i)]->activeSelf());
  }
}

TEST_F(Truck, WithoutAnAnimationTheBoxesArePutDownAtOnce) {
  auto boxes = Load(1);
  EXPECT_TRUE(boxes[0]->activeSelf());
  EXPECT_EQ(boxes[0]->transform().position(), Vec3(2, 0.25f, -3));
}

}  // namespace
