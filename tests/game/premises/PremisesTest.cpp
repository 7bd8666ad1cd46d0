// Doors that swing away from the player, the open/closed sign and its shop trigger.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/premises/DoorItem.h"
#include "game/premises/OpClShopItem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Puts a shut door with its hinge at the origin into a test world, along with a player object that
// each test places on one side or the other. Interact picks the direction of the swing from where
// the player stands at that moment, so a test has to call PlayerAt first and then step time to let
// the door move.
class Door : public testing_support::TestWorld {
 protected:
  static constexpr float kStep = 0.02f;
  Door() {
    // Hinge at the origin; its forward (+z) points into the shop.
    engine::GameObject* hinge = world().CreateObject("Door");
    door = hinge->AddComponent<game::DoorItem>();
    door->openRotationFront = {0, 90, 0};
    door->openRotationBack = {0, -90, 0};
    door->closeRotation = {0, 0, 0};
    door->touchInputObject = world().CreateObject("Tap", &hinge->transform());
    player = world().CreateObject("Player");
    door->player = player;
    StepFrames(1, kStep);
  }
  void PlayerAt(Vec3 p) { player->transform().SetPosition(p); }
  // Degrees between the door's current rotation and the given pose. Comparing rotations instead of
  // Euler angles avoids false differences between equal poses, such as a yaw of -90 and one of
  // 270.
  float AngleTo(Vec3 euler) const {
    return Quat::Angle(door->transform().localRotation(), Quat::Euler(euler));
  }

  game::DoorItem* door;
  engine::GameObject* player;
};

TEST_F(Door, OpensAwayFromThePlayerAndShutsFromEitherSide) {
  struct Case {
    const char* name;
    Vec3 opener, closer;
    Vec3 opened;
  };
  // The first opener walks through and shuts the door from the other side (z 2, then -2), while
  // the second stays behind it. Both cases share one door, so a case has to end fully shut for the
  // next to start from a known pose.
  const Case cases[] = {
      {"from the front", {0.5f, 0, 2}, {0.5f, 0, -2}, {0, 90, 0}},
      {"from behind", {0.5f, 0, -2}, {0.5f, 0, -2}, {0, -90, 0}},
  };
  for (const Case& c : cases) {
    PlayerAt(c.opener);
    door->Interact();
    EXPECT_TRUE(door->isOpened) << c.name;
    StepSeconds(0.25f, kStep);
    EXPECT_LT(AngleTo(c.opened), 1.0f) << c.name << ": reached its target after a fifth of a second";
    StepSeconds(1, kStep);
    EXPECT_LT(AngleTo(c.opened), 1e-3f) << c.name;

    PlayerAt(c.closer);
    door->Interact();
    EXPECT_FALSE(door->isOpened) << c.name;
    StepSeconds(1.1f, kStep);
    EXPECT_LT(AngleTo({0, 0, 0}), 1e-3f) << c.name << ": shut whichever side the player is on";
  }
  EXPECT_TRUE(door->touchInputObject->activeSelf()) << "the tap target stays on";
}

TEST_F(Door, ATapDuringASwingTurnsItBackFromWhereItIs) {
  PlayerAt({0, 0, 2});
  door->Interact();
  // Three steps of 0.02 s put the tap 0.06 s into the swing. The two asserts below confirm that
  // the door has left the shut pose and has not yet arrived.
  StepFrames(3, kStep);
  const float partway = AngleTo({0, 90, 0});
  ASSERT_GT(partway, 5.0f);
  ASSERT_LT(partway, 85.0f);
  door->Interact();
  StepFrames(1, kStep);
  // partway is what was left to the open pose, so 90 - partway is the distance from shut at the
  // tap. With 60 degrees left, the door stood 30 from shut and must now be closer than that; a
  // swing restarted from the open pose would be near 90.
  EXPECT_LT(AngleTo({0, 0, 0}), 90 - partway) << "heads back shut from its current angle";
  StepSeconds(1.1f, kStep);
  EXPECT_LT(AngleTo({0, 0, 0}), 1e-3f);
}

class Sign : public testing_support::TestWorld {
 protected:
  Sign() {
    trigger = world().CreateObject("ShopTrigger");
    engine::GameObject* signObj = world().CreateObject("Sign");
    sign = signObj->AddComponent<game::OpClShopItem>();
    sign->shopTrigger = trigger;
    engine::GameObject* buttonObj = engine::NewUiObject("OpenShopBtn", nullptr);
    button = buttonObj->AddComponent<engine::Button>();
    buttonObj->SetActive(false);
    sign->openShopBtn = buttonObj;
    StepFrames(1);
  }
  engine::GameObject* trigger;
  game::OpClShopItem* sign;
  engine::Button* button;
};

TEST_F(Sign, EveryDayStartsClosedAndTwoTapsLeaveItClosed) {
  EXPECT_FALSE(sign->isShopOpen);
  EXPECT_FALSE(trigger->activeSelf()) << "the trigger is hidden while the shop is closed";
  EXPECT_EQ(game::EventsManager::DoFireGetOpClShopItem(), sign);

  // Opening the shop at step 6 moves the tutorial on to 7. The second toggle below must leave it
  // at 7.
  game::DB::SetTutorialStep(6);
  sign->Interact();
  EXPECT_TRUE(sign->isShopOpen);
  EXPECT_TRUE(trigger->activeSelf());
  EXPECT_EQ(game::DB::TutorialStep(), 7);

  button->onClick.Invoke();
  EXPECT_FALSE(sign->isShopOpen) << "the open-shop button works the sign";
  EXPECT_FALSE(trigger->activeSelf());
  EXPECT_EQ(game::DB::TutorialStep(), 7);
}

TEST_F(Sign, TheOpenShopButtonShowsWhileTheSignIsAimedAt) {
  // The event carries the item being aimed at, and null means that nothing is aimed at any more.
  // The button reacts within the call, so no frame is stepped.
  game::EventsManager::DoFireOnItemInteract(sign);
  EXPECT_TRUE(button->gameObject().activeSelf());
  game::EventsManager::DoFireOnItemInteract(nullptr);
  EXPECT_FALSE(button->gameObject().activeSelf());
}

}  // namespace
