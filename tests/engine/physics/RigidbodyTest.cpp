/*
 * Runs bodies for fixed numbers of 0.02 s steps and compares where they end up with simple
 * arithmetic, in scenes that each test builds itself. `Body` makes a 0.4 m cube, so one at rest on
 * the floor has its centre at y = 0.2. Changes made through the body, its collider or its
 * transform come between steps, and the tests pin down which take effect at once and which need a
 * step.
 */
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using testing_support::ExpectNear;

namespace {

class RigidbodyTest : public testing_support::PhysicsFixture {
 protected:
  Rigidbody* Body(Vec3 position, float mass = 1, bool gravity = true) {
    GameObject* o = Box("Body", position, {0.4f, 0.4f, 0.4f});
    auto* rb = o->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    rb->SetUseGravity(gravity);
    return rb;
  }
  Vec3 At(Rigidbody* rb) { return rb->transform().position(); }
};

struct ImpulseCase {
  const char* name;
  ForceMode mode;
  float mass;
  Vec3 push;
  // Expected right after the push: impulse over mass, as 4 / 2 = 2, or the push itself for a
  // velocity change.
  Vec3 velocity;
};

TEST_F(RigidbodyTest, InstantPushesMoveByTheExpectedAmount) {
  const ImpulseCase cases[] = {
      {"impulse on 2 kg", ForceMode::Impulse, 2, {4, 0, 0}, {2, 0, 0}},
      {"impulse on 0.5 kg", ForceMode::Impulse, 0.5f, {0, 0, 1}, {0, 0, 2}},
      {"velocity change ignores mass", ForceMode::VelocityChange, 3, {1, 1, 0}, {1, 1, 0}}};
  float z = 0;
  for (const ImpulseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* rb = Body({0, 10, z}, c.mass, false);
    rb->AddForce(c.push, c.mode);
    ExpectNear(rb->velocity(), c.velocity);
    Steps(50);  // one second
    ExpectNear(At(rb), Vec3{0, 10, z} + c.velocity, 0.01f);
    // Earlier bodies stay in the world and keep moving; the next one starts 10 m away so they
    // don't meet.
    z += 10;
  }
}

TEST_F(RigidbodyTest, ForceActsThroughOneStep) {
  Rigidbody* rb = Body({0, 10, 0}, 2, false);
  rb->AddForce({100, 0, 0});  // 50 m/s² for 0.02 s
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-3f);
  // The first step used the force up; were it kept, the speed would now be 2.
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-3f);
}

TEST_F(RigidbodyTest, FallsRestsSleepsAndWakes) {
  Floor();
  Rigidbody* rb = Body({0, 3, 0});
  Steps(40);
  EXPECT_LT(At(rb).y, 3);
  Steps(250);
  EXPECT_NEAR(At(rb).y, 0.2f, 0.02f);
  EXPECT_TRUE(rb->IsSleeping());
  rb->AddForce({0, 5, 0}, ForceMode::VelocityChange);
  EXPECT_FALSE(rb->IsSleeping());
  Steps(10);
  EXPECT_GT(At(rb).y, 0.5f);
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  ExpectNear(rb->velocity(), {});
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(RigidbodyTest, KinematicInFlightNeitherTeleportsNorIsLost) {
  Floor();
  Rigidbody* rb = Body({0, 5, 0});
  rb->AddForce({3, 0, 0}, ForceMode::VelocityChange);
  Steps(15);
  const Vec3 caught = At(rb);
  rb->SetKinematic(true);
  ExpectNear(At(rb), caught);
  ExpectNear(rb->velocity(), {});
  Steps(20);
  ExpectNear(At(rb), caught);
  rb->SetKinematic(false);
  // The 3 m/s from before the catch would shift x by 0.06 in this step, far above the 0.001
  // allowed.
  Steps(1);
  EXPECT_NEAR(At(rb).x, caught.x, 1e-3f);  // starts from rest where it was held
  EXPECT_LT(At(rb).y, caught.y);
  EXPECT_GT(At(rb).y, caught.y - 0.05f);
  Steps(200);
  EXPECT_NEAR(At(rb).y, 0.2f, 0.02f);
}

TEST_F(RigidbodyTest, KinematicFollowsItsTransformAndCarriesBodies) {
  Rigidbody* platform = Body({0, 1, 0});
  platform->gameObject().GetComponent<BoxCollider>()->SetSize({4, 0.2f, 4});
  platform->SetKinematic(true);
  Rigidbody* load = Body({0, 1.4f, 0});
  Steps(50);
  // The platform's top at 1 + 0.1, plus the load's half height of 0.2.
  EXPECT_NEAR(At(load).y, 1.3f, 0.02f);
  // Fifty moves of 0.01 lift the platform by 0.5, and the load with it from 1.3 to 1.8.
  for (int i = 0; i < 50; ++i) {
    platform->transform().SetPosition({0, 1 + 0.01f * (i + 1), 0});
    Steps(1);
  }
  EXPECT_NEAR(At(load).y, 1.8f, 0.03f);
}

TEST_F(RigidbodyTest, ThrowWhileTheColliderIsOff) {
  // The order of a throw: physics off while held, then non-kinematic, push, collider on.
  Rigidbody* rb = Body({0, 10, 0}, 2, false);
  Collider* collider = rb->gameObject().GetComponent<Collider>();
  rb->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousSpeculative);
  rb->SetKinematic(true);
  collider->SetEnabled(false);
  rb->transform().SetPosition({5, 10, 0});  // carried somewhere else
  Steps(5);
  rb->SetKinematic(false);
  rb->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  rb->AddForce({0, 0, 10}, ForceMode::Impulse);
  // 10 / 2 = 5: the mass counts even while the collider is off.
  ExpectNear(rb->velocity(), {0, 0, 5});
  collider->SetEnabled(true);
  Steps(50);
  ExpectNear(At(rb), {5, 10, 5}, 0.01f);
}

TEST_F(RigidbodyTest, TransformSetByCodeTeleportsAndKeepsVelocity) {
  Rigidbody* rb = Body({0, 10, 0}, 1, false);
  rb->SetVelocity({1, 0, 0});
  Steps(10);
  rb->transform().SetPosition({0, 20, 0});
  // One second at 1 m/s from the new x = 0. The 0.2 travelled before the jump must not be added,
  // nor may the jump of 10 m turn into speed.
  Steps(50);
  ExpectNear(At(rb), {1, 20, 0}, 0.01f);
}

TEST_F(RigidbodyTest, FastBodyWithContinuousDetectionStopsAtAThinWall) {
  Box("Wall", {5, 1, 0}, {0.05f, 4, 4});
  Rigidbody* fast = Body({0, 1, 0}, 1, false);
  fast->gameObject().GetComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
  fast->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  fast->SetVelocity({200, 0, 0});  // 4 m per step
  // Positions looked at only at step ends would be x = 4 and then 8, on either side of the wall at
  // 4.975 to 5.025.
  Steps(10);
  EXPECT_LT(At(fast).x, 5);
}

TEST_F(RigidbodyTest, IgnoredPairsPassThroughUntilRestored) {
  GameObject* floor = Floor();
  Rigidbody* rb = Body({0, 1, 0});
  Physics::IgnoreCollision(*rb->gameObject().GetComponent<Collider>(), *floor->GetComponent<Collider>());
  // Asked with the two colliders swapped: the pair has no order.
  EXPECT_TRUE(Physics::GetIgnoreCollision(*floor->GetComponent<Collider>(),
                                          *rb->gameObject().GetComponent<Collider>()));
  Steps(30);
  EXPECT_LT(At(rb).y, 0);
  // The pair is remembered across the collider being switched off and on.
  rb->gameObject().GetComponent<Collider>()->SetEnabled(false);
  rb->gameObject().GetComponent<Collider>()->SetEnabled(true);
  Steps(5);
  EXPECT_LT(At(rb).y, -0.5f);
  Physics::IgnoreCollision(*rb->gameObject().GetComponent<Collider>(), *floor->GetComponent<Collider>(),
                           false);
  // The lift comes before the next step, so no step runs with the restored pair still overlapping.
  // The speed is cleared because a teleport keeps it.
  rb->transform().SetPosition({0, 1, 0});
  rb->SetVelocity({});
  Steps(100);
  EXPECT_NEAR(At(rb).y, 0.2f, 0.02f);
}

TEST_F(RigidbodyTest, AddedAndRemovedAtRunTime) {
  Floor();
  GameObject* crate = Box("Crate", {0, 3, 0}, {0.4f, 0.4f, 0.4f});
  Steps(10);
  EXPECT_NEAR(crate->transform().position().y, 3, 1e-4f);
  auto* rb = crate->AddComponent<Rigidbody>();
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), rb);
  Steps(30);
  float y = crate->transform().position().y;
  EXPECT_LT(y, 3);
  Destroy(rb);
  Steps(10);
  // The body may still move in the step before its removal, hence the wide margin; after that the
  // height must stay exactly the same.
  EXPECT_NEAR(crate->transform().position().y, y, 0.2f);
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  float after = crate->transform().position().y;
  Steps(10);
  EXPECT_EQ(crate->transform().position().y, after);
}

// A fixed collider moved against sleeping bodies wakes those it reaches and no others, among a
// few bodies and among many (the two ways of finding them), a body made dynamic in the same
// frame included.
TEST_F(RigidbodyTest, AMovedFixedColliderWakesTheSleepingBodiesItReaches) {
  Floor(200);
  float x0 = 0;
  for (int count : {3, 70}) {  // the second scene beside the first
    SCOPED_TRACE(count);
    std::vector<Rigidbody*> bodies;
    // Rows of ten, 1 m apart in x and 2 m in z, leave gaps between the 0.4 m cubes, so a woken
    // body touches no other.
    for (int i = 0; i < count; ++i)
      bodies.push_back(Body({x0 + static_cast<float>(i % 10), 0.2f, 2.0f * static_cast<float>(i / 10)}));
    Rigidbody* late = Body({x0, 0.2f, -3});
    late->SetKinematic(true);
    GameObject* wall = Box("Wall", {x0 - 3, 0.5f, -3}, {0.4f, 1, 0.4f});
    Steps(1);
    for (Rigidbody* rb : bodies) rb->Sleep();
    late->SetKinematic(false);
    late->Sleep();
    wall->transform().SetPosition({x0 - 0.35f, 0.5f, -3});  // against the late one in the same frame
    Steps(1);
    EXPECT_FALSE(late->IsSleeping());
    for (Rigidbody* rb : bodies) EXPECT_TRUE(rb->IsSleeping());

    wall->transform().SetPosition({x0 - 0.35f, 0.5f, 0});  // against the first one only
    // The wall's right face is at x0 - 0.15 and the first body's left face at x0 - 0.2, an overlap
    // of 0.05; the second body only begins at x0 + 0.8.
    Steps(1);
    EXPECT_FALSE(bodies[0]->IsSleeping());
    for (size_t i = 1; i < bodies.size(); ++i) EXPECT_TRUE(bodies[i]->IsSleeping()) << i;
    // Far enough that the first scene's wall and bodies can't disturb the second, yet still above
    // the floor, which reaches x = 200.
    x0 += 100;
  }
}

TEST_F(RigidbodyTest, ChildColliderRidesAlongWithoutPushingItsBody) {
  Floor();
  Rigidbody* rb = Body({0, 2, 0});
  GameObject* tapTarget = Box("TapTarget", {0, 2, 0}, {0.6f, 0.6f, 0.6f}, "TouchInput");
  tapTarget->transform().SetParent(&rb->transform());
  Steps(150);
  // The target reaches 0.3 below the shared centre, so if it pushed, the body would rest at 0.3
  // instead of 0.2.
  EXPECT_NEAR(At(rb).y, 0.2f, 0.02f);
  EXPECT_NEAR(std::abs(At(rb).x) + std::abs(At(rb).z), 0, 0.01f);
  auto hit = Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, LayerMask::GetMask({"TouchInput"}));
  ASSERT_TRUE(hit);
  // Centre 0.2 plus half size 0.3: the target kept its world position when parented and followed
  // the fall.
  EXPECT_NEAR(hit->point.y, 0.5f, 0.02f);
}

}  // namespace
