/*
 * Pushes a capsule by a fixed displacement each physics tick and checks where its feet end up and
 * whether it counts as grounded. Character builds the player with a Walker, Steps runs the ticks,
 * and the Walker calls Move in each of them. Expected positions follow from two sums: displacement
 * times ticks for free movement, and the face of a wall less the capsule radius for a stop. The
 * downward part of most displacements keeps the capsule on the floor.
 */
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using testing_support::ExpectNear;

namespace {

// Moves its controller by a fixed amount every physics tick, as the player's movement does.
class Walker : public Component {
 public:
  // A displacement in metres, not a speed; tests may change it between steps.
  Vec3 perTick;
  // One entry per tick, taken after the move.
  std::vector<bool> grounded;
  void FixedUpdate() override {
    auto* controller = gameObject().GetComponent<CharacterController>();
    controller->Move(perTick);
    grounded.push_back(controller->isGrounded());
  }
};

class CharacterControllerTest : public testing_support::PhysicsFixture {
 protected:
  // A 2 m capsule of radius 0.4 with its feet at the object's origin.
  Walker* Character(Vec3 feet, Vec3 perTick) {
    GameObject* o = world().CreateObject("Player");
    o->layer = Layers::NameToLayer("Player");
    // Starts just above the ground so that it doesn't begin in contact; the downward part of the
    // move closes the gap.
    o->transform().SetPosition(feet + Vec3{0, 0.05f, 0});
    // Replaced by each call, so Feet() and the checks follow the newest character.
    controller = o->AddComponent<CharacterController>();
    controller->SetRadius(0.4f);
    controller->SetHeight(2);
    controller->SetCenter({0, 1, 0});
    auto* walker = o->AddComponent<Walker>();
    walker->perTick = perTick;
    return walker;
  }
  Vec3 Feet() const { return controller->transform().position(); }
  CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, StopsAtAWallAndStaysGrounded) {
  Floor();
  Box("Wall", {2, 1, 0}, {0.2f, 2, 10}, "Wall");
  Walker* walker = Character({0, 0, 0}, {0.07f, -0.7f, 0});
  Steps(60);
  // The near face of the wall is at 1.9 and the radius is 0.4; unhindered, 60 ticks would reach
  // 4.2.
  EXPECT_NEAR(Feet().x, 1.9f - 0.4f, 0.03f);
  EXPECT_NEAR(Feet().y, 0, 0.03f);
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_TRUE(controller->collisionFlags() & physics::kCollidedSides);
  EXPECT_TRUE(walker->grounded.back());
  // The Walker still pushes by 0.07 per tick, so this is the movement achieved, not the one asked
  // for.
  EXPECT_NEAR(controller->velocity().x, 0, 1e-3f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
  Floor();
  Box("Wall", {2, 1, 0}, {0.2f, 2, 20}, "Wall");
  Character({0, 0, 0}, {0.05f, -0.7f, 0.05f});
  Steps(50);  // 2.5 m along each axis if nothing were in the way
  EXPECT_NEAR(Feet().x, 1.5f, 0.03f);
  // The wall takes only the x part; z keeps its full 50 x 0.05 = 2.5 m.
  EXPECT_NEAR(Feet().z, 2.5f, 0.1f);
}

struct StepCase {
  const char* name;
  float stepHeight;
  bool climbs;
};

// Character sets no step offset, so these cases hold the default to at least 0.28 m and less than
// 0.45 m.
TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffset) {
  const StepCase cases[] = {
      {"low step", 0.2f, true}, {"step at the limit", 0.28f, true}, {"high step", 0.45f, false}};
  float z = 0;
  Floor();
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The front face is at x = 2 and the top at the step height. Free walking covers 3 m, which
    // ends in the middle of the step.
    Box("Step", {3, c.stepHeight / 2, z}, {2, c.stepHeight, 1.5f});
    Character({0, 0, z}, {0.05f, -0.7f, 0});
    Steps(60);
    if (c.climbs) {
      EXPECT_GT(Feet().x, 2.5f);
      EXPECT_NEAR(Feet().y, c.stepHeight, 0.03f);
    } else {
      EXPECT_NEAR(Feet().x, 2 - 0.4f, 0.03f);
      EXPECT_NEAR(Feet().y, 0, 0.03f);
    }
    EXPECT_TRUE(controller->isGrounded());
    // Earlier steps and characters stay in the world, so each case gets its own lane 4 m further
    // on.
    z += 4;
  }
}

TEST_F(CharacterControllerTest, WalkingOffAnEdgeFallsAndLands) {
  Floor();
  Box("Platform", {0, 1.5f, 0}, {4, 3, 4});  // top at 3 m, edge at x = 2
  Walker* walker = Character({0, 3, 0}, {0.05f, -0.1f, 0});
  Steps(5);
  EXPECT_TRUE(controller->isGrounded());
  // The capsule clears the edge at 2.4 m, after 48 ticks. The other 12, at 0.1 m each, leave it
  // about 1.2 m below the platform and still well above the floor.
  Steps(55);  // past the edge (2 m + radius) and into the air
  EXPECT_FALSE(controller->isGrounded());
  EXPECT_LT(Feet().y, 3);
  EXPECT_GT(Feet().y, 0.1f);
  Steps(60);
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_NEAR(Feet().y, 0, 0.03f);
  // Grounded, then airborne, then grounded again: one fall.
  int changes = 0;
  for (size_t i = 1; i < walker->grounded.size(); ++i)
    changes += walker->grounded[i] != walker->grounded[i - 1];
  // One change on leaving the platform and one on landing; any flicker while walking would add
  // more.
  EXPECT_EQ(changes, 2);
}

TEST_F(CharacterControllerTest, RisesWithoutGroundAndBumpsTheCeiling) {
  Floor();
  Box("Ceiling", {0, 2.6f, 0}, {4, 0.2f, 4});  // underside at 2.5 m
  Character({0, 0, 0}, {0, 0.1f, 0});
  Steps(3);
  EXPECT_FALSE(controller->isGrounded());
  Steps(20);
  // The 2 m capsule touches the underside at 2.5 with its feet at 0.5; 23 ticks would otherwise
  // lift it 2.3 m.
  EXPECT_NEAR(Feet().y, 0.5f, 0.03f);
  EXPECT_TRUE(controller->collisionFlags() & physics::kCollidedAbove);
}

TEST_F(CharacterControllerTest, CrouchingPassesUnderALowBeam) {
  Floor();
  Box("Beam", {2, 1.8f, 0}, {0.4f, 0.4f, 10});  // underside at 1.6 m
  Character({0, 0, 0}, {0.05f, -0.7f, 0});
  Steps(40);
  // The beam's near face is at 1.8, and its underside is too low for a 2 m capsule.
  EXPECT_NEAR(Feet().x, 1.8f - 0.4f, 0.03f);
  controller->SetHeight(1.4f);  // the capsule shrinks around its centre and settles on the floor
  Steps(40);
  // With the centre still at 1, a height of 1.4 puts the capsule's bottom 0.3 above the object's
  // origin. After settling, Feet() therefore lies about 0.3 below the floor, and only x is
  // compared here.
  EXPECT_GT(Feet().x, 2.5f);
  EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, DisabledControllerLetsCodePlaceItAndDoesNotMove) {
  Floor();
  Box("Wall", {2, 1, 0}, {0.2f, 2, 10}, "Wall");
  Walker* walker = Character({0, 0, 0}, {0.05f, -0.7f, 0});
  Steps(5);
  controller->SetEnabled(false);
  controller->transform().SetPosition({2, 0, 0});  // inside the wall: held there by code
  // The Walker goes on calling Move in these ticks, and none of it may take effect.
  Steps(10);
  ExpectNear(Feet(), {2, 0, 0});
  EXPECT_EQ(controller->Move({1, 0, 0}), physics::kCollidedNone);
  ExpectNear(Feet(), {2, 0, 0});
  // The ray runs through the object's place and looks only for the player's layer: a disabled
  // controller can't be hit.
  auto hit = Physics::Raycast({2, 1, -3}, {0, 0, 1}, 10, LayerMask::GetMask({"Player"}));
  EXPECT_FALSE(hit.has_value());

  controller->transform().SetPosition({-1, 0, 0});
  controller->SetEnabled(true);
  // No sideways part, so x must stay where the code put it.
  walker->perTick = {0, -0.7f, 0};
  Steps(5);
  ExpectNear(Feet(), {-1, 0, 0}, 0.03f);
  EXPECT_TRUE(Physics::Raycast({-1, 1, -3}, {0, 0, 1}, 10, LayerMask::GetMask({"Player"})).has_value());
}

TEST_F(CharacterControllerTest, IgnoresWhatItCarriesAndIgnoredColliders) {
  Floor();
  Walker* walker = Character({0, 0, 0}, {0.05f, -0.7f, 0});
  // A carried stand in front of the player, and a wall further on.
  GameObject* carried = Box("Carried", {1, 1, 0}, {0.5f, 1, 0.5f});
  // As a child of the controller the box no longer blocks it; otherwise its face at x = 0.75 would
  // stop the walk at once.
  carried->transform().SetParent(&controller->transform());
  GameObject* wall = Box("Wall", {3, 1, 0}, {0.2f, 2, 10}, "Wall");
  Physics::IgnoreCollision(*controller, *wall->GetComponent<Collider>());
  Steps(100);
  // 100 ticks cover 5 m, through the ignored wall at x = 3.
  EXPECT_GT(Feet().x, 4);
  Physics::IgnoreCollision(*controller, *wall->GetComponent<Collider>(), false);
  walker->perTick = {-0.05f, -0.7f, 0};
  Steps(100);
  // With the collision restored, the way back ends at the wall's far face, 3.1, plus the radius.
  EXPECT_NEAR(Feet().x, 3.1f + 0.4f, 0.03f);
}

TEST_F(CharacterControllerTest, PushedOutOfAColliderPlacedOnIt) {
  Floor();
  Character({0, 0, 0}, {0, -0.7f, 0});
  Steps(2);
  Box("Stand", {0.5f, 0.5f, 0}, {0.6f, 1, 1});  // overlaps the capsule by 0.2 m
  Steps(3);
  // The stand begins at x = 0.2 and the capsule reaches 0.4. The Walker only pushes down, so the
  // shift of 0.2 comes from the overlap alone.
  EXPECT_NEAR(Feet().x, -0.2f, 0.03f);
  EXPECT_NEAR(Feet().y, 0, 0.03f);
}

}  // namespace
