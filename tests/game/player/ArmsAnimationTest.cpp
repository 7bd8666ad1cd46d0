/*
 * Checks the animations around the player's arms, and two helpers that pose other objects. The
 * fixture hangs an animator with six layers under the player's camera and links it to the
 * animation controller and the hands. Tests then act through the joystick, picks, the throw button
 * or clip events, and read back parameters, layer weights and states. The tests for hand IK and
 * for facing the player build their own objects.
 */
#include <memory>

#include "engine/anim/Animator.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/player/HandIK.h"
#include "game/player/LookAtPlayer.h"
#include "game/player/Pl_AnimController.h"
#include "game/player/Pl_AnimationEvents.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::AvatarIKGoal;
using engine::Vec3;
namespace EventsManager = game::EventsManager;
using player_fixtures::MakePlayer;
using player_fixtures::Player;

// Six layers as the arms have them: walking on 0, actions on 2, fists on 4, the head shake on 5.
std::shared_ptr<const engine::AnimatorController> ArmsController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddParameter("isWalking", engine::AnimatorParameterType::Bool);
  c->AddParameter("WalkSpeed", engine::AnimatorParameterType::Float, 1);
  for (const char* name : {"Base", "Sway", "Actions", "Carry", "Fists", "HeadShake"}) {
    const int layer = c->AddLayer(name);
    c->AddState(layer, "Empty");
  }
  c->AddState(2, "Throw");
  c->AddState(2, "Grab");
  // Fists and head shake start without weight, so any weight a test reads there was set by the
  // code under test.
  c->layers[4].defaultWeight = 0;
  c->layers[5].defaultWeight = 0;
  auto shake = std::make_shared<engine::AnimationClip>();
  shake->name = "HeadNo";
  shake->length = 1;
  // The event sits at second 1, the very end of a clip one second long. It is what switches the
  // head shake off again.
  shake->events = {{1, "SayNoDisable"}};
  c->AddState(5, "No", shake);
  return c;
}

// Layers are addressed by number, so the tests depend on the order in which ArmsController adds
// them.
class ArmsAnimation : public player_fixtures::PlayerWorld {
 protected:
  ArmsAnimation() : p(MakePlayer(world())) {
    anim = p.root->AddComponent<game::Pl_AnimController>();
    engine::GameObject* arms = world().CreateObject("Arms", &p.camera->transform());
    animator = arms->AddComponent<engine::Animator>();
    animator->SetController(ArmsController());
    anim->anim = animator;
    events = arms->AddComponent<game::Pl_AnimationEvents>();
    // Clip events reach both sides: the head shake's end concerns the animation controller, a
    // throw concerns the hands.
    events->p_AnimController = anim;
    events->p_InteractionsManager = p.hands;
    Settle();
  }
  bool InState(int layer, const char* state) {
    return animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
  }

  Player p;
  game::Pl_AnimController* anim = nullptr;
  engine::Animator* animator = nullptr;
  game::Pl_AnimationEvents* events = nullptr;
};

TEST_F(ArmsAnimation, WalkingSetsTheWalkParametersFromTheCapsuleSpeed) {
  driver.SetJoystick({0, 1});
  StepSeconds(0.5f);
  EXPECT_TRUE(animator->GetBool("isWalking"));
  // The expected value comes to about 1.35, from 7 * 0.5 / 2.6.
  EXPECT_NEAR(animator->GetFloat("WalkSpeed"), 7 * 0.5f / 2.6f, 0.05f);
  driver.Release("Joystick");
  StepFrames(3);
  EXPECT_FALSE(animator->GetBool("isWalking"));
}

TEST_F(ArmsAnimation, CarryingClosesTheFistsAndTheThrowButtonPlaysTheThrow) {
  game::ClotheData* item = player_fixtures::MakeLooseItem(world(), game::ClotheDataType::MensShirt1,
                                                          game::ClotheWearType::Top, {2, 0.2f, 2});
  // A weight other than 1 shows that the fists close as far as this item asks, not simply all the
  // way.
  item->pickable->fistCloseWeight = 0.8f;
  StepFrames(1);
  item->pickable->Interact();
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(4), 0.8f);
  // One button event has to do both jobs: play the throw with open fists and empty the pile.
  EventsManager::DoFireOnItemThrowBtnPress();
  EXPECT_TRUE(InState(2, "Throw"));
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(4), 0) << "the throw opened the fists";
  EXPECT_TRUE(p.stack->IsStackEmpty());
  // The grab plays without an item as well, so a null argument must be accepted.
  anim->ItemPickInteract(nullptr);
  EXPECT_TRUE(InState(2, "Grab"));
}

TEST_F(ArmsAnimation, TheHeadShakePlaysFromFifteenPercentAndSwitchesItselfOff) {
  anim->SayNoActive(true);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(5), 1);
  EXPECT_TRUE(InState(5, "No"));
  // The clip is one second long, so it starts 0.15 seconds in.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(5).normalizedTime, 0.15f, 1e-4f);
  StepSeconds(0.5f);
  anim->SayNoActive(true);  // already shaking: it goes on, not from the start again
  // By now the shake stands near 0.65. A restart would have put it back to 0.15.
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(5).normalizedTime, 0.5f);
  // Brings the clip from about 0.65 to 1.15, past the event at its end.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(5), 0) << "the clip's end switched it off";
}

TEST_F(ArmsAnimation, TheThrowEventOfAClipThrowsFromTheHands) {
  game::ClotheData* item = player_fixtures::MakeLooseItem(world(), game::ClotheDataType::MensShirt1,
                                                          game::ClotheWearType::Top, {2, 0.2f, 2});
  StepFrames(1);
  item->pickable->Interact();
  // The event alone makes the throw; no button is pressed here.
  events->OnAnimationEvent("ItemThrow");
  EXPECT_TRUE(p.stack->IsStackEmpty());
  events->OnAnimationEvent("ItemPick");  // does nothing
}

TEST_F(ArmsAnimation, HandIKPinsTheActiveHandsToTheirTargets) {
  auto controller = std::make_shared<engine::AnimatorController>();
  const int layer = controller->AddLayer("Base");
  controller->AddState(layer, "Carry");
  // HandIK works through this layer's IK pass, so the pass is switched on.
  controller->layers[0].ikPass = true;
  engine::GameObject* body = world().CreateObject("Restocker");
  // Hides the fixture's member of the same name: the checks below read the restocker's animator,
  // not the arms'.
  auto* animator = body->AddComponent<engine::Animator>();
  animator->SetController(controller);
  auto* ik = body->AddComponent<game::HandIK>();
  engine::GameObject* right = world().CreateObject("RightTarget");
  right->transform().SetPosition({0.3f, 1.1f, 0.4f});
  engine::GameObject* left = world().CreateObject("LeftTarget");
  left->transform().SetPosition({-0.3f, 1.1f, 0.4f});
  // Turned, so that the test can tell a copied rotation from one left at its default.
  left->transform().SetEulerAngles({0, 90, 0});
  ik->rightHandTarget = right;
  ik->leftHandTarget = left;
  ik->EnableHandIK();
  StepFrames(1);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1);
  EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftHand), 1);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), (Vec3{0.3f, 1.1f, 0.4f}));
  EXPECT_NEAR(animator->GetIKRotation(AvatarIKGoal::LeftHand).EulerAngles().y, 90, 1e-3f);
  // The weights must drop to 0, or the hands would stay fixed to their targets.
  ik->DisableHandIK();
  StepFrames(1);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0);
  EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftHand), 0);
}

TEST_F(ArmsAnimation, LookAtPlayerKeepsFacingThePlayersCamera) {
  auto* gameplay = world().CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
  // LookAtPlayer is given no target of its own; the player is made known through the gameplay
  // manager.
  gameplay->pl_Manager = p.manager;
  engine::GameObject* bubble = world().CreateObject("Bubble");
  bubble->transform().SetPosition({4, player_fixtures::kEyeHeight, 4});
  bubble->AddComponent<game::LookAtPlayer>();
  StepFrames(2);
  const Vec3 toCamera = p.camera->transform().position() - bubble->transform().position();
  // Both vectors have length 1, so their dot product is 1 only when the bubble faces the camera
  // exactly.
  EXPECT_NEAR(engine::Dot(bubble->transform().forward(), toCamera.Normalized()), 1, 1e-4f);
  // Moving the player shows that the bubble keeps turning, and did not just face the camera once.
  p.root->transform().SetPosition({-3, 0, 1});
  StepFrames(1);
  const Vec3 moved = p.camera->transform().position() - bubble->transform().position();
  EXPECT_NEAR(engine::Dot(bubble->transform().forward(), moved.Normalized()), 1, 1e-3f);
}

}  // namespace
