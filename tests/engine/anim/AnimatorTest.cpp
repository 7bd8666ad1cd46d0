/*
 * Drives an Animator, and in the last test a ClipPlayer, through simulated frames and checks which
 * state is current and which events arrived when. The fixture builds one controller with a body
 * layer and a hands layer, then puts the animator and a Recorder on one object, so events land in
 * the recorder's list. Tests set parameters or play states, step the world, then read the state
 * and the list back. A parameter acts on the state in the next step, whereas Play shows in the
 * state info at once.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AnimatorCondition;
using engine::AnimatorParameterType;
using engine::Vec3;

// Writes down every event with the game time it arrived at; may play a state when told.
class Recorder : public engine::Component, public engine::AnimationEventReceiver {
 public:
  struct Entry {
    // An owned copy, since the view passed to the receiver need not outlive the call.
    std::string name;
    float time;
  };
  std::vector<Entry> events;
  int ikPasses = 0;
  std::function<void(std::string_view)> onEvent;
  void OnAnimationEvent(std::string_view name) override {
    events.push_back({std::string(name), engine::Time::time()});
    // The entry is stored first, so a callback that counts events already sees this one. Calling
    // an empty std::function would throw, hence the test.
    if (onEvent) onEvent(name);
  }
  void OnAnimatorIK(int) override { ++ikPasses; }
  int count(std::string_view name) const {
    int n = 0;
    for (const Entry& e : events) n += e.name == name ? 1 : 0;
    return n;
  }
};

// Builds a clip without tracks. Event times are seconds from the clip's start, while Play takes
// its start point as a fraction of the length.
engine::ClipRef Clip(std::string name, float length, bool loop,
                     std::vector<engine::AnimationEvent> events = {}) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  clip->events = std::move(events);
  return clip;
}

class Animation : public testing_support::TestWorld {
 protected:
  Animation() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("isWalking", AnimatorParameterType::Bool);
    // Defaults to 1, so that reading it unset can be told apart from reading a missing value.
    c->AddParameter("WalkSpeed", AnimatorParameterType::Float, 1);
    c->AddParameter("WaitType", AnimatorParameterType::Int);
    c->AddParameter("isFalling", AnimatorParameterType::Trigger);
    const int base = c->AddLayer("Base");
    c->AddState(base, "Idle", Clip("Idle", 1, true));
    // The two events lie half a pass apart, so they stay evenly spaced when the clip wraps at 0.8
    // s.
    c->AddState(base, "Walk", Clip("Walk", 0.8f, true, {{0, "Step"}, {0.4f, "Step"}}));
    c->AddState(base, "Deliver", Clip("Deliver", 2, false, {{1.2f, "ThrowBoxes"}}));
    c->AddState(base, "Fall", Clip("Fall", 1, false));
    c->AddTransition(base, "Idle", "Walk", {{"isWalking", AnimatorCondition::Mode::If}});
    c->AddTransition(base, "Walk", "Idle", {{"isWalking", AnimatorCondition::Mode::IfNot}});
    // Has no conditions and leaves at exit time 1, the end of the clip: 2 s after a start from the
    // beginning.
    c->AddTransition(base, "Deliver", "Idle", {}, true, 1);
    c->AddTransition(base, "", "Fall", {{"isFalling", AnimatorCondition::Mode::If}});
    // Starts with weight 0, the value Rebind must bring back.
    const int hands = c->AddLayer("Hands", 0);
    // Only this layer asks for an IK pass, so the recorder's ikPasses count comes from here.
    c->layers[static_cast<size_t>(hands)].ikPass = true;
    // The first state added to a layer is the one it starts in, so the hands begin here and the
    // base layer in Idle.
    c->AddState(hands, "Empty");
    c->AddState(hands, "No", Clip("No", 1, false, {{0.9f, "SayNoDisable"}}));
    // Kept so that a test can extend the controller and hand it to the animator again.
    controller = c;

    engine::GameObject* o = engine::NewObject("Truck");
    animator = o->AddComponent<engine::Animator>();
    animator->SetController(controller);
    recorder = o->AddComponent<Recorder>();
  }
  std::string State(int layer = 0) const {
    auto info = animator->GetCurrentAnimatorStateInfo(layer);
    return info.state ? info.state->name : "";
  }
  std::shared_ptr<engine::AnimatorController> controller;
  engine::Animator* animator = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(Animation, EventFiresOnceAtItsTime) {
  animator->Play("Deliver", 0, 0);
  StepSeconds(1.1f);
  EXPECT_EQ(recorder->count("ThrowBoxes"), 0);
  StepSeconds(0.2f);
  ASSERT_EQ(recorder->count("ThrowBoxes"), 1);
  // An event is delivered during a frame, so its stamp may be off by up to one frame; the extra
  // 1e-4 absorbs float rounding.
  EXPECT_NEAR(recorder->events[0].time, 1.2f, kFrame + 1e-4f);
  // The state ends and goes back to idle; nothing fires again.
  StepSeconds(1);
  EXPECT_EQ(State(), "Idle");
  StepSeconds(3);
  EXPECT_EQ(recorder->count("ThrowBoxes"), 1);

  // Started past the event it does not fire; started before it, it fires once more.
  animator->Play("Deliver", 0, 0.7f);
  StepSeconds(1);
  EXPECT_EQ(recorder->count("ThrowBoxes"), 1);
  // 0.5 of the clip is 1.0 s, so the event is 0.2 s ahead and the half second below crosses it.
  animator->Play("Deliver", 0, 0.5f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
  StepSeconds(0.5f);
  EXPECT_EQ(recorder->count("ThrowBoxes"), 2);
}

TEST_F(Animation, LongFramesAndGameSpeedNeitherSkipNorRepeatEvents) {
  // Each 0.3 s frame becomes 0.45 s of game time, so the clip stands at 0.45, 0.9, 1.35 and 1.8 s
  // after the four frames.
  world().SetTimeScale(1.5f);
  animator->Play("Deliver", 0, 0);
  StepFrames(2, 0.3f);  // 0.9 s of game time
  EXPECT_EQ(recorder->count("ThrowBoxes"), 0);
  StepFrames(1, 0.3f);  // over 1.2 s in one step
  EXPECT_EQ(recorder->count("ThrowBoxes"), 1);
  StepFrames(1, 0.3f);
  EXPECT_EQ(recorder->count("ThrowBoxes"), 1);
}

TEST_F(Animation, LoopingStateFiresEveryPass) {
  animator->SetBool("isWalking", true);
  StepFrames(1);
  EXPECT_EQ(State(), "Walk");
  // Steps at 0 and 0.4 of every 0.8 s pass: 0, 0.4, 0.8, 1.2, 1.6 within 1.7 s.
  StepSeconds(1.7f - kFrame);
  EXPECT_EQ(recorder->count("Step"), 5);
  animator->SetBool("isWalking", false);
  StepFrames(1);
  EXPECT_EQ(State(), "Idle");
  // The next step would come at 2.0 s, so the frame that leaves Walk adds none.
  EXPECT_EQ(recorder->count("Step"), 5);
}

TEST_F(Animation, TriggersAreUsedUpByTheirTransition) {
  animator->SetTrigger("isFalling");
  EXPECT_TRUE(animator->IsTriggerSet("isFalling"));
  StepFrames(1);
  EXPECT_EQ(State(), "Fall");
  EXPECT_FALSE(animator->IsTriggerSet("isFalling"));
  StepFrames(10);
  EXPECT_EQ(State(), "Fall");  // not restarted while the trigger is unset
  // Progress shows that Fall kept running; a restart in each frame would hold this near 0.
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);

  // Unknown or mistyped parameters change nothing and read as their default.
  animator->SetFloat("isWalking", 3);
  animator->SetBool("NoSuchParameter", true);
  EXPECT_FALSE(animator->GetBool("isWalking"));
  EXPECT_FALSE(animator->GetBool("NoSuchParameter"));
  animator->SetInteger("WaitType", 2);
  EXPECT_EQ(animator->GetInteger("WaitType"), 2);
  EXPECT_FLOAT_EQ(animator->GetFloat("WalkSpeed"), 1);

  // Rebinding returns to the defaults.
  animator->SetLayerWeight(1, 0.7f);
  animator->Rebind();
  // No step is needed: Rebind itself leaves Fall, which has no transition out of it.
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(animator->GetInteger("WaitType"), 0);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0);
}

TEST_F(Animation, EachLayersConditionsReadTheirOwnParameters) {
  using Mode = AnimatorCondition::Mode;
  const int wave = controller->AddLayer("Wave");
  controller->AddState(wave, "Down");
  controller->AddState(wave, "Up");
  controller->AddTransition(wave, "Down", "Up", {{"isWalking", Mode::If}, {"wave", Mode::If}});
  // Listed before the usable transition on purpose: its failed condition must not block the one
  // after it.
  controller->AddTransition(wave, "Up", "Down", {{"NoSuchParameter", Mode::If}});
  controller->AddTransition(wave, "Up", "Down", {{"WaitType", Mode::Equals, 2}});
  controller->AddParameter("wave", AnimatorParameterType::Trigger);  // after the transition naming it
  // Set again after the edits, so the animator works with the added layer and parameter.
  animator->SetController(controller);
  const int layer = animator->GetLayerIndex("Wave");

  // A trigger is kept until every condition of its transition holds.
  animator->SetTrigger("wave");
  StepFrames(2);
  EXPECT_EQ(State(layer), "Down");
  EXPECT_TRUE(animator->IsTriggerSet("wave"));
  // Both layers read this one parameter, so a single frame moves the base layer to Walk and the
  // new layer to Up.
  animator->SetBool("isWalking", true);
  StepFrames(1);
  EXPECT_EQ(State(0), "Walk");
  EXPECT_EQ(State(layer), "Up");
  EXPECT_FALSE(animator->IsTriggerSet("wave"));

  // A condition on a parameter the controller lacks never holds; the next transition still can.
  StepFrames(2);
  EXPECT_EQ(State(layer), "Up");
  animator->SetInteger("WaitType", 2);
  StepFrames(1);
  EXPECT_EQ(State(layer), "Down");
  // isWalking is still true, so the base layer stays put while the other layer returns.
  EXPECT_EQ(State(0), "Walk");
}

TEST_F(Animation, LayersWeightsAndHandGoals) {
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Hands"), 1);
  animator->SetLayerWeight(1, 1);
  // Starts at 0.15 s of a 1 s clip, leaving 0.75 s until the event at 0.9 s.
  animator->Play("No", 1, 0.15f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("No"));
  EXPECT_EQ(State(0), "Idle");
  // A receiver that plays another state from inside an event ends that pass at once.
  recorder->onEvent = [&](std::string_view name) {
    if (name == "SayNoDisable") animator->Play("Empty", 1);
  };
  StepSeconds(1);
  EXPECT_EQ(recorder->count("SayNoDisable"), 1);
  EXPECT_EQ(State(1), "Empty");
  EXPECT_GT(recorder->ikPasses, 0);

  animator->SetIKPosition(engine::AvatarIKGoal::RightHand, {1, 2, 3});
  // Goal weights are limited to 1, so 4 reads back as 1.
  animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 4);
  EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::RightHand), (Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 1);
  EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(engine::AvatarIKGoal::LeftHand), 0);

  // A switched-off animator stands still.
  animator->Play("Deliver", 0, 0);
  animator->SetEnabled(false);
  // Long enough to pass the event at 1.2 s if the clip were still advancing.
  StepSeconds(2);
  EXPECT_EQ(recorder->count("ThrowBoxes"), 0);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST_F(Animation, ClipPlayerMovesTheLidAndSaysWhenItIsOpen) {
  auto open = std::make_shared<engine::AnimationClip>();
  open->name = "Open";
  open->length = 0.5f;
  // Sits exactly on the clip's end, so it must still fire in the frame that stops the player.
  open->events = {{0.5f, "Opened"}};
  engine::TransformTrack hinge;
  // Names a child of the object that holds the player, so the Lid object below must carry this
  // name.
  hinge.path = "Lid";
  hinge.property = engine::TransformTrack::Property::Rotation;
  hinge.keys = {{0, {0, 0, 0}}, {0.5f, {-100, 0, 0}}};
  open->tracks.push_back(hinge);

  engine::GameObject* box = engine::NewObject("Box");
  engine::GameObject* lid = engine::NewObject("Lid", &box->transform());
  auto* player = box->AddComponent<engine::ClipPlayer>();
  auto* events = box->AddComponent<Recorder>();
  player->AddClip(open);
  player->AddClip(Clip("Close", 0.5f, false));

  EXPECT_FALSE(player->Play("Wobble"));
  EXPECT_TRUE(player->Play("Open"));
  EXPECT_TRUE(player->IsPlaying("Open"));
  StepSeconds(0.25f);
  // Halfway the hinge is at -50 degrees, which reads back as 310. It turns 200 degrees a second,
  // so the tolerance allows 2.5 ms of drift.
  EXPECT_NEAR(lid->transform().localEulerAngles().x, 360 - 50, 0.5f);
  EXPECT_EQ(events->count("Opened"), 0);
  StepSeconds(0.3f);
  EXPECT_EQ(events->count("Opened"), 1);
  EXPECT_FALSE(player->isPlaying());
  // Compared as an angle between rotations because, past 90 degrees about X, the same rotation can
  // read back as different Euler angles.
  EXPECT_LT(engine::Quat::Angle(lid->transform().localRotation(), engine::Quat::Euler(-100, 0, 0)), 0.01f);
  StepSeconds(1);
  EXPECT_EQ(events->count("Opened"), 1);
  // The finished clip stays current although nothing is playing.
  EXPECT_EQ(player->current()->name, "Open");
}

}  // namespace
