#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/SceneTaps.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::SceneTaps;
using engine::Vec2;
using engine::Vec3;
using testing_support::UiFixture;

class SceneTapping : public UiFixture {
 protected:
  SceneTapping() {
    engine::GameObject* cam = engine::NewObject("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    touchLayer = engine::Layers::Define("TouchInput");
    near = Target("Near", {0, 0, 5}, touchLayer);
    Target("Far", {3, 0, 15}, touchLayer);
    Target("Solid", {-3, 0, 5}, 0);
    mask = engine::LayerMask::Of(touchLayer);
    engine::Transform& root = MakeCanvas("Canvas")->transform();
    MakeButton("Button", root, {0.5f, 0.5f}, {100, 100}, nullptr);
    driver.Step();
  }
  engine::GameObject* Target(const char* name, Vec3 at, int layer) {
    engine::GameObject* o = engine::NewObject(name);
    o->layer = layer;
    o->transform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    return o;
  }
  // Screen point of a world position, as the main camera sees it.
  Vec2 Screen(Vec3 p) {
    Vec3 s = engine::Camera::main()->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  // Presses and releases at a point, asking for the cast in the frame of the press.
  engine::GameObject* TapAt(Vec2 point, float maxDistance) {
    ui().PointerDown(1, point);
    driver.Step();
    engine::GameObject* hit =
        SceneTaps::pointer().pressedThisFrame ? SceneTaps::Cast(maxDistance, mask) : nullptr;
    ui().PointerUp(1, point);
    driver.Step();
    return hit;
  }
  int touchLayer = 0;
  unsigned mask = 0;
  engine::GameObject* near = nullptr;
};

TEST_F(SceneTapping, PressCastsFromTheCameraThroughThePoint) {
  // The button covers the screen's centre: the widget gets that press, the scene nothing.
  EXPECT_EQ(TapAt({960, 540}, 10), nullptr);
  const Vec2 nearPoint = Screen({0, 0.4f, 5});
  EXPECT_EQ(TapAt(nearPoint, 10), near);
  EXPECT_EQ(TapAt(nearPoint, 4), nullptr);                // too far away
  EXPECT_EQ(TapAt(Screen({3, 0, 15}), 10), nullptr);      // beyond 10 units
  EXPECT_EQ(TapAt(Screen({-3, 0, 5}), 10), nullptr);      // not on the tap layer
  EXPECT_EQ(TapAt(Screen({3, 0, 15}), 20)->name, "Far");  // in reach of a longer cast
  // Without a press there is nothing to cast.
  EXPECT_EQ(SceneTaps::Cast(10, mask), nullptr);
}

TEST_F(SceneTapping, EachCastRunsOnceAFrameAndFollowsAHeldPointer) {
  int casts = 0;
  SceneTaps::SetRaycaster([&](Vec2 p, float, unsigned) -> engine::GameObject* {
    ++casts;
    return p.x < 960 ? near : nullptr;
  });
  ui().PointerDown(1, {100, 100});
  driver.Step();
  EXPECT_EQ(SceneTaps::Cast(10, mask), near);
  EXPECT_EQ(SceneTaps::Cast(10, mask), near);
  EXPECT_EQ(casts, 1);
  SceneTaps::Cast(5, mask);
  EXPECT_EQ(casts, 2);

  ui().PointerMove(1, {1500, 100});
  driver.Step();
  EXPECT_TRUE(SceneTaps::pointer().held);
  EXPECT_FALSE(SceneTaps::pointer().pressedThisFrame);
  EXPECT_EQ(SceneTaps::Cast(10, mask), nullptr);
  EXPECT_EQ(casts, 3);
  ui().PointerUp(1, {1500, 100});
  driver.Step();
  EXPECT_TRUE(SceneTaps::pointer().releasedThisFrame);
  SceneTaps::Cast(10, mask);
  EXPECT_EQ(casts, 4);
  driver.Step();  // the frame after the release has no scene pointer
  EXPECT_EQ(SceneTaps::Cast(10, mask), nullptr);
  EXPECT_EQ(casts, 4);
}

}  // namespace
