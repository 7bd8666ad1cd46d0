/*
 * Checks ray queries against one small scene: a table of rays with known answers, then separate
 * tests for normals, live changes, mesh and scaled shapes, and rays from a camera. Expected
 * distances follow from box centres and half sizes. Queries run straight after the scene is built
 * or changed, mostly without a physics step, so colliders must be visible to them at once.
 */
#include <optional>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using testing_support::ExpectNear;

namespace {

class Raycast : public testing_support::PhysicsFixture {
 protected:
  // Along +z at x = 0, y = 1 a ray meets the trigger at z = 1.5, the item at 2.75 and the wall at
  // 4.9, each the centre minus half the depth. Hidden stands aside, from x = 1.75 to 2.25, so that
  // ray misses it.
  Raycast() {
    Floor();
    Box("Wall", {0, 1, 5}, {4, 2, 0.2f}, "Wall");
    item = Box("Item", {0, 1, 3}, {0.5f, 0.5f, 0.5f}, "Interactable");
    Box("Trigger", {0, 1, 2}, {1, 1, 1})->GetComponent<Collider>()->SetTrigger(true);
    Box("Hidden", {2, 1, 1}, {0.5f, 0.5f, 0.5f}, "Ignore Raycast");
  }
  GameObject* item;
};

struct RayCase {
  const char* name;
  Vec3 origin;
  Vec3 direction;
  float maxDistance;
  unsigned mask;
  bool queryTriggers;
  const char* expected;  // nullptr: no hit
  float distance;
};

const unsigned kAll = LayerMask::kAll;

// The limits 2.7 and 2.8 bracket the item's face at 2.75. A ray starting at z = 3 lies inside the
// item, which is not reported, leaving the wall at 4.9 - 3 = 1.9.
const RayCase kCases[] = {
    {"first solid hit, trigger skipped", {0, 1, 0}, {0, 0, 1}, 100, kAll, false, "Item", 2.75f},
    {"trigger when asked for", {0, 1, 0}, {0, 0, 1}, 100, kAll, true, "Trigger", 1.5f},
    {"mask passes over the item", {0, 1, 0}, {0, 0, 1}, 100, LayerMask::Of(13), false, "Wall", 4.9f},
    {"distance limit stops short", {0, 1, 0}, {0, 0, 1}, 2.7f, kAll, false, nullptr, 0},
    {"distance limit just reaches", {0, 1, 0}, {0, 0, 1}, 2.8f, kAll, false, "Item", 2.75f},
    {"no layer of the mask on the way", {0, 1, 0}, {0, 0, 1}, 100, LayerMask::Of(10), false, nullptr, 0},
    {"start inside a collider", {0, 1, 3}, {0, 0, 1}, 100, kAll, false, "Wall", 1.9f},
    {"unnormalised direction", {3, 2, 0}, {0, -5, 0}, 100, kAll, false, "Floor", 2},
    {"default layers skip Ignore Raycast",
     {0, 1, 1},
     {1, 0, 0},
     100,
     Physics::kDefaultRaycastLayers,
     false,
     nullptr,
     0},
    {"explicit mask hits Ignore Raycast", {0, 1, 1}, {1, 0, 0}, 100, kAll, false, "Hidden", 1.75f},
    {"zero direction", {0, 1, 0}, {0, 0, 0}, 100, kAll, false, nullptr, 0},
};

TEST_F(Raycast, CasesTable) {
  for (const RayCase& c : kCases) {
    SCOPED_TRACE(c.name);
    auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.queryTriggers);
    if (!c.expected) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name, c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    // The point is rebuilt from the unit direction: {0, -5, 0} from y = 2 becomes {0, -1, 0} * 2
    // and ends at y = 0, where the raw direction would give -8.
    ExpectNear(hit->point, c.origin + c.direction.Normalized() * c.distance);
  }
}

TEST_F(Raycast, NormalFacesTheRay) {
  auto front = Physics::Raycast({0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(front);
  ExpectNear(front->normal, {0, 0, -1});
  auto down = Physics::Raycast({3, 2, 0}, {0, -1, 0});
  ASSERT_TRUE(down);
  ExpectNear(down->normal, {0, 1, 0});
}

TEST_F(Raycast, SeesMovesLayerChangesAndDisabledColliders) {
  // The near face is now at 1 - 0.25 = 0.75; a stale pose would still give 2.75.
  item->transform().SetPosition({0, 1, 1});  // no step in between
  auto moved = Physics::Raycast({0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(moved);
  EXPECT_NEAR(moved->distance, 0.75f, 1e-3f);

  item->layer = Layers::NameToLayer("InPlayerHand");
  auto masked = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, LayerMask::GetMask({"Interactable", "Wall"}));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->collider->gameObject().name, "Wall");

  item->layer = Layers::NameToLayer("Interactable");
  item->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast({0, 1, 0}, {0, 0, 1})->collider->gameObject().name, "Wall");
  item->GetComponent<Collider>()->SetEnabled(true);
  EXPECT_EQ(Physics::Raycast({0, 1, 0}, {0, 0, 1})->collider->gameObject().name, "Item");
  item->SetActive(false);
  EXPECT_EQ(Physics::Raycast({0, 1, 0}, {0, 0, 1})->collider->gameObject().name, "Wall");
  item->SetActive(true);
  Destroy(item);
  Steps(1);
  EXPECT_EQ(Physics::Raycast({0, 1, 0}, {0, 0, 1})->collider->gameObject().name, "Wall");
}

TEST_F(Raycast, MeshAndScaledShapes) {
  auto mesh = std::make_shared<physics::TriangleMesh>();
  mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  GameObject* ramp = world().CreateObject("Ramp");
  ramp->transform().SetPosition({10, 1, 0});
  ramp->transform().SetLocalScale({2, 1, 2});
  ramp->AddComponent<MeshCollider>()->SetMesh(mesh);
  // Doubled by the scale, the quad covers x from 8 to 12, so x = 11.5 hits only if the scale
  // counts. The point also lies on the diagonal shared by the two triangles; a miss there would
  // reach the floor, at distance 3.
  auto onMesh = Physics::Raycast({11.5f, 3, 1.5f}, {0, -1, 0});
  ASSERT_TRUE(onMesh);
  EXPECT_EQ(onMesh->collider->gameObject().name, "Ramp");
  EXPECT_NEAR(onMesh->distance, 2, 1e-3f);

  // Scaling the parent scales the box's shape.
  item->transform().SetLocalScale({1, 1, 4});
  // Depth 0.5 * 4 = 2 puts the near face at 3 - 1 = 2.
  auto scaled = Physics::Raycast({0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(scaled);
  EXPECT_NEAR(scaled->distance, 2, 1e-3f);
}

TEST_F(Raycast, TapThroughTheCameraFindsTheObjectUnderTheFinger) {
  GameObject* eye = world().CreateObject("Camera");
  eye->transform().SetPosition({0, 1, -1});
  auto* camera = eye->AddComponent<Camera>();
  const Vec2 centre{Screen::width() * 0.5f, Screen::height() * 0.5f};
  auto tap = Physics::Raycast(camera->ScreenPointToRay(centre), 10, LayerMask::GetMask({"Interactable"}));
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->collider->gameObject().name, "Item");
  // A point near the top edge looks over the item.
  auto high = Physics::Raycast(camera->ScreenPointToRay({centre.x, Screen::height() * 0.95f}), 10,
                               LayerMask::GetMask({"Interactable"}));
  EXPECT_FALSE(high.has_value());
}

}  // namespace
