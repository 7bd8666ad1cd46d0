/*
 * Builds a person out of bare joints, sets animator flags and states, runs the posing frame by
 * frame and then checks where the limbs point. The fixture sets up the animator, the joints and
 * the rig and records the rest pose; each test changes the animator and calls Pose(), which moves
 * the root and poses the rigs in the world. Limb directions and hand positions are turned into the
 * character's own space, so +z means forward in the checks. Poses blend in over time, so tests run
 * for a while before they look, and bounds are loose on purpose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/CharacterRig.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

// A person's animations as the customers have them: the pose flags, the waiting type and the
// angry and falling states.
std::shared_ptr<const AnimatorController> PersonController() {
  // Holds no clips, only parameters and named states: the tests need no more than that for the rig
  // to choose its poses.
  auto c = std::make_shared<AnimatorController>();
  for (const char* flag : {"isWalking", "isShopping", "isWaiting", "isPaying", "isSneaking", "isCarrying"})
    c->AddParameter(flag, AnimatorParameterType::Bool);
  c->AddParameter("WaitType", AnimatorParameterType::Int);
  const int base = c->AddLayer("Base");
  c->AddState(base, "Idle");
  c->AddState(base, "Angry");
  c->AddState(base, "Fall");
  return c;
}

// A test character: empty joints only (posing needs no meshes), facing +z, hips at 0.95 m.
class CharacterRigTest : public testing_support::TestWorld {
 protected:
  CharacterRigTest() {
    root = NewObject("Person");
    animator = root->AddComponent<Animator>();
    animator->SetController(PersonController());
    GameObject* hips = Joint("Hips", root, {0, 0.95f, 0});
    GameObject* torso = Joint("Torso", hips, {0, 0.05f, 0});
    limbs[Limb::Head] = Joint("Head", torso, {0, 0.55f, 0});
    // The character faces +z with its left at negative x: side -1 puts UpperArmL at x = -0.22,
    // side +1 puts UpperArmR at 0.22. Elbows hang 0.3 m below the shoulders and knees 0.45 m below
    // the hips.
    for (float side : {-1.0f, 1.0f}) {
      const bool left = side < 0;
      GameObject* upperArm = Joint(left ? "UpperArmL" : "UpperArmR", torso, {0.22f * side, 0.45f, 0});
      GameObject* lowerArm = Joint(left ? "LowerArmL" : "LowerArmR", upperArm, {0, -0.3f, 0});
      GameObject* upperLeg = Joint(left ? "UpperLegL" : "UpperLegR", hips, {0.1f * side, 0, 0});
      GameObject* lowerLeg = Joint(left ? "LowerLegL" : "LowerLegR", upperLeg, {0, -0.45f, 0});
      limbs[left ? Limb::UpperArmLeft : Limb::UpperArmRight] = upperArm;
      limbs[left ? Limb::LowerArmLeft : Limb::LowerArmRight] = lowerArm;
      limbs[left ? Limb::UpperLegLeft : Limb::UpperLegRight] = upperLeg;
      limbs[left ? Limb::LowerLegLeft : Limb::LowerLegRight] = lowerLeg;
    }
    limbs[Limb::Hips] = hips;
    limbs[Limb::Torso] = torso;
    rig = root->AddComponent<CharacterRig>();
    rig->fallDrop = 0.75f;  // the hips pivot above the feet
    rig->drives.carrying = "isCarrying";
    for (auto [limb, object] : limbs) rig->SetLimb(limb, object);
    // Must run before the first Pose(), because TurnFromRest() measures against these rotations.
    for (auto [limb, object] : limbs) rest[limb] = object->transform().localRotation();
  }

  // The position is relative to the parent, so heights add up: hips 0.95, torso 1.0, head 1.55.
  GameObject* Joint(const char* name, GameObject* parent, Vec3 at) {
    GameObject* joint = NewObject(name, &parent->transform());
    joint->transform().SetLocalPosition(at);
    return joint;
  }
  // Poses for some seconds, moving the root along +z at the speed given.
  void Pose(float seconds, float speed = 0) {
    // Whole frames only: Pose(kFrame) makes exactly one step, which the walking test uses to look
    // at every frame.
    for (float t = 0; t < seconds; t += kFrame) {
      // The root moves before the posing, so each frame's pose sees that frame's step; at 1.3 m/s
      // that is about 0.022 m.
      root->transform().SetPosition(root->transform().position() + Vec3{0, 0, speed * kFrame});
      PoseCharacters(RenderScene::Of(world()), kFrame);
    }
  }
  // Which way a limb hangs, in the character's own space (+z forward).
  Vec3 Hangs(Limb limb) const {
    // The conjugate of a unit rotation undoes it, which takes the character's own heading out. A
    // limb hanging straight down gives (0, -1, 0), and one swung forward has a positive z.
    return root->transform().rotation().Conjugate() * (limbs.at(limb)->transform().rotation() * Vec3::Down());
  }
  // In degrees and relative to the parent joint, so a limb that is merely carried along by its
  // parent counts as unmoved.
  float TurnFromRest(Limb limb) const {
    return Quat::Angle(limbs.at(limb)->transform().localRotation(), rest.at(limb));
  }
  // Where a hand is (the end of the forearm), in the character's space.
  Vec3 Hand(Limb lowerArm) const {
    const Transform& t = limbs.at(lowerArm)->transform();
    // Takes away the root's position first and its rotation second, so walking along does not
    // change the result.
    return root->transform().rotation().Conjugate() *
           (t.position() + t.rotation() * Vec3{0, -0.28f, 0} - root->transform().position());
  }

  GameObject* root = nullptr;
  Animator* animator = nullptr;
  CharacterRig* rig = nullptr;
  std::map<Limb, GameObject*> limbs;
  std::map<Limb, Quat> rest;
};

TEST_F(CharacterRigTest, WalksInStepWithItsSpeedAndComesBackToRest) {
  Pose(0.5f);
  for (auto [limb, object] : limbs)
    EXPECT_LT(TurnFromRest(limb), 0.5f) << object->name << " moved standing still";

  animator->SetBool("isWalking", true);
  float widest = 0;
  bool opposite = true, armsCounter = true;
  for (int frame = 0; frame < 120; ++frame) {
    Pose(kFrame, 1.3f);
    const float left = Hangs(Limb::UpperLegLeft).z, right = Hangs(Limb::UpperLegRight).z;
    // Judged only while the leg is clearly out. Near the middle of the swing the values are close
    // to zero and their signs say little.
    if (std::fabs(left) > 0.15f) {
      // A negative product means opposite sides: 0.3 and -0.3 give -0.09. One frame in step is
      // enough to make the flag false for good.
      opposite = opposite && left * right < 0;
      armsCounter = armsCounter && left * Hangs(Limb::UpperArmLeft).z < 0;
    }
    widest = std::max(widest, std::fabs(left));
  }
  EXPECT_GT(widest, 0.3f) << "the legs swing";
  EXPECT_TRUE(opposite) << "one leg forward while the other is back";
  EXPECT_TRUE(armsCounter) << "each arm swings against its leg";
  // Two seconds at 1.3 m/s with strides of 1.3 m: about two cycles (less the speeding up).
  EXPECT_GT(rig->walkPhase(), 2 * 3.14159f * 1.6f);
  // The phase is in radians and one cycle is 2 pi. 120 frames at 1.3 m/s cover 2.6 m, or two
  // cycles, about 12.6; the bounds accept 1.6 to 2.2 cycles.
  EXPECT_LT(rig->walkPhase(), 2 * 3.14159f * 2.2f);

  animator->SetBool("isWalking", false);
  // Gives the walk time to fade out; three degrees are left as tolerance.
  Pose(1.5f);
  for (auto [limb, object] : limbs) EXPECT_LT(TurnFromRest(limb), 3) << object->name << " back at rest";
}

TEST_F(CharacterRigTest, EveryWaitingTypePayingShoppingAndCarryingHasItsOwnPose) {
  std::vector<std::pair<std::string, Vec3>> hands;  // right hand, then left, per pose
  const auto record = [&](const std::string& what) {
    // Long enough for the previous pose to fade, so the hands are recorded in the settled pose.
    Pose(1.5f);
    // Counting the left hand twice keeps mirrored poses apart: a hand 0.4 m forward adds 0.4 if it
    // is the right one and 0.8 if it is the left.
    hands.push_back({what, Hand(Limb::LowerArmRight) + Hand(Limb::LowerArmLeft) * 2});
  };
  record("rest");
  animator->SetBool("isWaiting", true);
  for (int type = 0; type < 5; ++type) {
    animator->SetInteger("WaitType", type);
    record("WaitType " + std::to_string(type));
  }
  // Each flag is cleared before the next is set, so that one pose at a time is asked for.
  animator->SetBool("isWaiting", false);
  animator->SetBool("isPaying", true);
  record("paying");
  EXPECT_GT(Hand(Limb::LowerArmRight).z, 0.3f) << "holds the hand out in front";
  animator->SetBool("isPaying", false);
  animator->SetBool("isShopping", true);
  record("shopping");
  EXPECT_GT(Hand(Limb::LowerArmRight).z, 0.3f) << "reaches into the rack";
  // Eight poses are recorded by now: rest, five waiting types, paying and shopping. Each of the 28
  // pairs must differ by more than 5 cm in the combined hand position.
  for (size_t a = 0; a < hands.size(); ++a)
    for (size_t b = a + 1; b < hands.size(); ++b)
      EXPECT_GT(Distance(hands[a].second, hands[b].second), 0.05f)
          << hands[a].first << " vs " << hands[b].first;
  animator->SetBool("isShopping", false);
  animator->SetBool("isCarrying", true);
  record("carrying");
  EXPECT_GT(Hand(Limb::LowerArmLeft).z, 0.2f) << "both hands under the load";
  EXPECT_GT(Hand(Limb::LowerArmRight).z, 0.2f);
  animator->SetBool("isCarrying", false);
  Pose(1.5f);
  for (auto [limb, object] : limbs) EXPECT_LT(TurnFromRest(limb), 3) << object->name;
}

TEST_F(CharacterRigTest, SneaksLowFallsOnItsBackAndShakesItsFistsWhenAngry) {
  // Read before the first Pose(), so this is the height the joints were built with, 0.95 m.
  const float standing = limbs[Limb::Hips]->transform().position().y;
  animator->SetBool("isSneaking", true);
  animator->SetBool("isWalking", true);
  Pose(1, 1.2f);
  EXPECT_LT(limbs[Limb::Hips]->transform().position().y, standing - 0.08f) << "crouched";
  // The z of the torso's up axis is the sine of its lean, so 0.25 asks for a little over 14
  // degrees forward.
  EXPECT_GT(limbs[Limb::Torso]->transform().up().z, 0.25f) << "leaning forward";
  animator->SetBool("isSneaking", false);
  animator->SetBool("isWalking", false);

  animator->Play("Angry");
  Pose(0.6f);
  // An arm hanging straight down has y = -1 and a level one 0, so -0.2 means almost level or
  // higher.
  EXPECT_GT(Hangs(Limb::UpperArmLeft).y, -0.2f) << "fists raised";
  EXPECT_GT(Hangs(Limb::UpperArmRight).y, -0.2f);

  animator->Play("Fall");
  // Moves the animator's time on by hand, since Pose() itself only calls PoseCharacters.
  animator->Advance(1);  // a second into the fall
  Pose(0.1f);
  const Transform& hips = limbs[Limb::Hips]->transform();
  // The hips' up axis points backwards, towards -z, when a character facing +z lies on its back;
  // on its face it would point to +z. From 0.95 m, a full drop of 0.75 m leaves the hips at about
  // 0.2 m.
  EXPECT_LT(hips.up().z, -0.9f) << "lying on its back";
  EXPECT_LT(hips.position().y, 0.4f) << "on the floor";
}

TEST_F(CharacterRigTest, HandsReachForTheirGoals) {
  // The right shoulder rests at (0.22, 1.45, 0), about 0.65 m from the goal, while upper arm and
  // forearm reach only 0.58 m. The arm has to stretch out straight, which is why checking the
  // upper arm's direction is enough.
  const Vec3 goal = root->transform().position() + Vec3{0.25f, 1.1f, 0.55f};
  animator->SetIKPosition(AvatarIKGoal::RightHand, goal);
  animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
  Pose(0.2f);
  const Transform& arm = limbs[Limb::UpperArmRight]->transform();
  // The dot product of two unit vectors is the cosine of their angle; 0.99 allows about 8 degrees.
  EXPECT_GT(Dot(arm.rotation() * Vec3::Down(), (goal - arm.position()).Normalized()), 0.99f);
  EXPECT_LT(TurnFromRest(Limb::UpperArmLeft), 1) << "the other hand has no goal";
}

// A card in the hand goes with the paying arm; laid down elsewhere, the hand lets it be.
TEST_F(CharacterRigTest, HeldThingsFollowTheHandUntilPutDown) {
  const Vec3 grip{0, -0.3f, 0.02f};
  GameObject* card = NewObject("Card", &root->transform());
  // The card stays a child of the root, not of the forearm; the rig places it at the grip, which
  // is given in the forearm's space.
  rig->Hold(Limb::LowerArmRight, card, grip, Quat::Euler({90, 0, 0}));
  const Transform& forearm = limbs[Limb::LowerArmRight]->transform();
  EXPECT_LT(Distance(card->transform().position(), forearm.TransformPoint(grip)), 1e-4f) << "held at once";

  animator->SetBool("isPaying", true);
  Pose(1);
  const Vec3 held = card->transform().position();
  EXPECT_LT(Distance(held, forearm.TransformPoint(grip)), 1e-4f);
  EXPECT_GT(root->transform().InverseTransformPoint(held).z, 0.3f) << "held out in front";
  EXPECT_LT(Quat::Angle(card->transform().rotation(), forearm.rotation() * Quat::Euler({90, 0, 0})), 0.1f);

  GameObject* counter = NewObject("Counter");
  // The change of parent alone puts the card down: nothing tells the rig to let go.
  card->transform().SetParent(&counter->transform());
  animator->SetBool("isPaying", false);
  Pose(1);
  EXPECT_LT(Distance(card->transform().position(), held), 1e-4f) << "it stays on the counter";
  // Back under the root, the card follows again from the next posed frame without a second Hold().
  card->transform().SetParent(&root->transform());
  Pose(kFrame);
  EXPECT_LT(Distance(card->transform().position(), forearm.TransformPoint(grip)), 1e-4f)
      << "back in the hand";
}

// The first-person arms: only forearms, a speed parameter and a carry layer; none of a person's
// flags. Missing limbs and drives are skipped without a word in the log.
TEST_F(CharacterRigTest, ArmsWithFewLimbsAndDrivesPoseQuietly) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("isWalking", AnimatorParameterType::Bool);
  c->AddParameter("WalkSpeed", AnimatorParameterType::Float, 1);
  c->AddLayer("Base");
  // The states go in by layer index, so the order of the AddLayer calls matters: 0 is Base, 1 is
  // ClosedFists. The second starts at weight 0, so nothing is carried at first.
  c->AddState(0, "Idle");
  c->AddLayer("ClosedFists", 0);
  c->AddState(1, "Fists");
  GameObject* arms = NewObject("Arms");
  auto* armsAnimator = arms->AddComponent<Animator>();
  armsAnimator->SetController(c);
  GameObject* forearm = Joint("RightArm", arms, {0.24f, 0, 0});
  auto* armsRig = arms->AddComponent<CharacterRig>();
  armsRig->SetLimb(Limb::LowerArmRight, forearm);
  armsRig->drives.walkSpeed = "WalkSpeed";
  armsRig->drives.carryLayer = "ClosedFists";
  armsRig->walkSpeedScale = 2.6f;

  std::vector<std::string> warnings;
  // SetSink hands back the sink it replaces. It has to be put back before the test ends, because
  // the new one writes into the local vector.
  auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Warning) warnings.emplace_back(line);
  });
  armsAnimator->SetBool("isWalking", true);
  Pose(1);  // the arms stand still: their speed comes from the parameter
  EXPECT_GT(armsRig->walkPhase(), 3.0f);
  // The pose before the carry layer is turned on, for comparison with the one after it.
  const Quat carried = forearm->transform().localRotation();
  armsAnimator->SetLayerWeight(1, 1);
  Pose(1);
  EXPECT_GT(Quat::Angle(forearm->transform().localRotation(), carried), 10) << "the carrying pose";
  NewObject("Nobody")->AddComponent<CharacterRig>();  // no limbs, no animator
  Pose(0.1f);
  Log::SetSink(previous);
  // The message is only put together when the check fails, and then there is a first line to show.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(CharacterRigTest, OnlyEnabledRigsArePosed) {
  EXPECT_EQ(RenderScene::Of(world()).rigs.items().size(), 1u);
  rig->SetEnabled(false);
  // Disabling takes the rig out of the scene's list at once, without waiting for a frame.
  EXPECT_TRUE(RenderScene::Of(world()).rigs.items().empty());
  animator->SetBool("isPaying", true);
  Pose(1);
  EXPECT_LT(TurnFromRest(Limb::UpperArmRight), 0.1f);
  rig->SetEnabled(true);
  Pose(1);
  // The paying flag was set while the rig was off, and takes effect once the rig is posed again.
  EXPECT_GT(TurnFromRest(Limb::UpperArmRight), 20);
}

}  // namespace
}  // namespace engine
