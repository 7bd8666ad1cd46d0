/*
 * Checks which components the render scene lists, which camera and light are chosen among several,
 * when a text's revision changes, and how screen points and world rays convert into each other.
 * The scene tests change active and enabled states and then query again. The ray tests share a
 * fixture with a fixed screen size and a turned, displaced camera.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Highlight.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

using RenderSceneTest = testing_support::TestWorld;

TEST_F(RenderSceneTest, ComponentsAreListedOnlyWhileActiveAndEnabled) {
  auto& scene = RenderScene::Of(world());
  GameObject* parent = NewObject("Rack");
  GameObject* child = NewObject("Shirt", &parent->transform());
  auto* a = parent->AddComponent<MeshRenderer>();
  auto* b = child->AddComponent<MeshRenderer>();
  child->AddComponent<WorldText>("12.50");
  child->AddComponent<Highlight>();
  EXPECT_EQ(scene.meshRenderers.items().size(), 2u);
  EXPECT_EQ(scene.texts.items().size(), 1u);

  // Disabling a component affects that component alone, so the child's renderer stays listed;
  // deactivating the object below removes both.
  a->SetEnabled(false);
  ASSERT_EQ(scene.meshRenderers.items().size(), 1u);
  EXPECT_EQ(scene.meshRenderers.items()[0], b);

  parent->SetActive(false);  // takes the child along
  EXPECT_TRUE(scene.meshRenderers.items().empty());
  EXPECT_TRUE(scene.texts.items().empty());
  EXPECT_TRUE(scene.highlights.items().empty());

  parent->SetActive(true);
  // The renderer on the parent was disabled separately, so reactivating the object does not bring
  // it back without this call.
  a->SetEnabled(true);
  EXPECT_EQ(scene.meshRenderers.items().size(), 2u);
  Destroy(child);
  // Checking after a frame avoids relying on Destroy taking effect at once.
  StepFrames(1);
  ASSERT_EQ(scene.meshRenderers.items().size(), 1u);
  EXPECT_EQ(scene.meshRenderers.items()[0], a);
  EXPECT_TRUE(scene.texts.items().empty());
}

TEST_F(RenderSceneTest, WorldBoundsFollowTheObject) {
  GameObject* box = NewObject("Box");
  auto* r =
      box->AddComponent<MeshRenderer>(std::make_shared<const Mesh>(Primitives::Box({1, 1, 1})), Material{});
  EXPECT_NEAR(r->worldBounds().center().x, 0, 1e-6f);
  box->transform().SetPosition({5, 0, 0});
  EXPECT_NEAR(r->worldBounds().center().x, 5, 1e-6f);
  box->transform().SetLocalScale({2, 2, 2});
  // The unit box is now 2 high, and extents are half sizes, hence 1.
  EXPECT_NEAR(r->worldBounds().extents().y, 1, 1e-6f);
}

TEST_F(RenderSceneTest, MainCameraPrefersTheTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* other = NewObject("Minimap")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), other);
  GameObject* player = NewObject("PlayerCamera");
  player->tag = "MainCamera";
  // The tagged camera is created second and still wins, so the tag outranks creation order; once
  // inactive it gives way to the untagged one.
  auto* tagged = player->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), tagged);
  player->SetActive(false);
  EXPECT_EQ(Camera::main(), other);
}

TEST_F(RenderSceneTest, SunIsTheFirstEnabledDirectionalLight) {
  EXPECT_EQ(Light::sun(), nullptr);
  // The type is set after the component was added, so sun() has to judge it when asked, not when
  // the light registers.
  NewObject("Lamp")->AddComponent<Light>()->type = Light::Type::Point;
  EXPECT_EQ(Light::sun(), nullptr) << "a lamp is not the sun";
  GameObject* go = NewObject("Sun");
  go->transform().SetRotation(Quat::Euler(90, 0, 0));
  // No type is set here: a new light is directional by default.
  auto* sun = go->AddComponent<Light>();
  EXPECT_EQ(Light::sun(), sun);
  EXPECT_NEAR(sun->direction().y, -1, 1e-5f);  // pitched 90 degrees down
  sun->SetEnabled(false);
  EXPECT_EQ(Light::sun(), nullptr);
}

TEST_F(RenderSceneTest, WorldTextRevisionChangesOnlyWithTheText) {
  auto* label = NewObject("Label")->AddComponent<WorldText>("9.99");
  auto* other = NewObject("Other")->AddComponent<WorldText>();
  const auto first = label->revision();
  // Differing values show that revisions do not simply count from the same start in every label.
  EXPECT_NE(first, other->revision());
  label->SetText("9.99");
  EXPECT_EQ(label->revision(), first);
  label->SetText("10.00");
  EXPECT_NE(label->revision(), first);
}

class CameraRays : public testing_support::TestWorld {
 protected:
  CameraRays() {
    Screen::SetSize(800, 400);
    GameObject* go = NewObject("Camera");
    go->transform().SetPosition({1, 2, 3});
    go->transform().SetRotation(Quat::Euler(20, 40, 0));
    camera = go->AddComponent<Camera>();
    camera->fieldOfView = 50;
  }
  // The screen size is static and would otherwise carry over into later tests.
  ~CameraRays() override { Screen::SetSize(Screen::kHeadlessWidth, Screen::kHeadlessHeight); }
  Camera* camera = nullptr;
};

TEST_F(CameraRays, ScreenCentreLooksForward) {
  Ray ray = camera->ScreenPointToRay({400, 200});
  Vec3 forward = camera->transform().forward();
  EXPECT_NEAR(Dot(ray.direction, forward), 1, 1e-5f);
  // Rays start on the near clip plane, not at the camera's position.
  EXPECT_NEAR(Distance(ray.origin, Vec3{1, 2, 3} + forward * camera->nearClipPlane), 0, 1e-5f);
}

TEST_F(CameraRays, TopRightCornerIsUpAndRightAtTheFieldOfView) {
  Ray ray = camera->ScreenPointToRay({800, 400});
  const Transform& t = camera->transform();
  Vec3 local = t.InverseTransformDirection(ray.direction);
  // The field of view is vertical, so the top edge lies 50 / 2 = 25 degrees above forward. Local
  // space removes the camera's pose, and leaving x out of the angle keeps the corner's sideways
  // offset from widening it.
  EXPECT_NEAR(std::atan2(local.y, local.z) * kRad2Deg, 25, 1e-3f);
  EXPECT_GT(local.x, 0);
  EXPECT_NEAR(local.x / local.y, 2, 1e-4f);  // the aspect ratio
}

TEST_F(CameraRays, WorldToScreenPointInvertsTheRay) {
  for (Vec2 p : {Vec2{10, 390}, Vec2{400, 200}, Vec2{777, 33}}) {
    Ray ray = camera->ScreenPointToRay(p);
    // The distance 7 is arbitrary, since points along one ray share a pixel.
    Vec3 s = camera->WorldToScreenPoint(ray.GetPoint(7));
    EXPECT_NEAR(s.x, p.x, 1e-2f);
    EXPECT_NEAR(s.y, p.y, 1e-2f);
    EXPECT_GT(s.z, 0);
  }
  // A negative z marks a point behind the camera.
  EXPECT_LT(camera->WorldToScreenPoint(camera->transform().position() - camera->transform().forward()).z, 0);
}

}  // namespace
}  // namespace engine
