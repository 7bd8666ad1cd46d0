/*
 * Checks the ways a player can use an object: aiming at it and pressing the interact button,
 * tapping its touch target, and holding a finger on a stand's target. The fixture builds a player
 * and a listener, then tests place boxes at known distances along the aim line. The detector casts
 * into the scene as frames are stepped and announces changes through EventsManager, and the
 * listener keeps the announcements in order. A test must therefore step frames after turning the
 * player or moving something before it reads a result.
 */
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/player/ItemTouchInput.h"
#include "game/player/StorageTouchInput.h"
#include "game/stock/HangerContainer.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using player_fixtures::MakePlayer;
using player_fixtures::Player;

// An interactable that counts its uses.
class Probe : public game::Item {
 public:
  int uses = 0;
  void Interact() override { ++uses; }
  void SetHighlighter(bool on) override { SwitchOutline(on); }
};

// Hears every announcement of the aimed object.
class AimLog : public engine::Component {
 public:
  std::vector<game::Item*> announced;
  void OnEnable() override { game::EventsManager::OnItemInteract.Add(this, &AimLog::Record); }
  void OnDisable() override { game::EventsManager::OnItemInteract.Remove(this, &AimLog::Record); }
  void Record(game::Item* item) { announced.push_back(item); }
};

class Interaction : public player_fixtures::PlayerWorld {
 protected:
  Interaction() : p(MakePlayer(world())) {
    log = world().CreateObject("AimLog")->AddComponent<AimLog>();
    StepFrames(2);
  }
  // A box at eye height `distance` ahead of the player.
  template <class T = Probe>
  T* Thing(float distance, float x = 0, const char* layer = "Default") {
    // The player stands at the origin facing +z, so with x = 0 the box sits on the aim line. It is
    // 0.5 deep: at distance 2 the ray meets its face at 1.75, inside the range of 4.
    GameObject* o = world().CreateObject("Thing");
    o->layer = engine::Layers::NameToLayer(layer);
    o->transform().SetPosition({x, player_fixtures::kEyeHeight, distance});
    o->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    T* item = o->AddComponent<T>();
    item->infoName = "Thing";
    return item;
  }
  // A tap target on the layer "TouchInput" in front of the object, using it.
  template <class Target>
  Target* TapTarget(game::Item& item) {
    GameObject* o = world().CreateObject("Tap", &item.transform());
    o->layer = engine::Layers::NameToLayer("TouchInput");
    // The box face lies 0.25 in front of its centre and this thin target spans 0.275 to 0.325, so
    // a tap ray reaches the target first. As a child of the item it is destroyed with it.
    o->transform().SetLocalPosition({0, 0, -0.3f});
    auto* collider = o->AddComponent<engine::BoxCollider>();
    collider->SetSize({0.6f, 0.6f, 0.05f});
    collider->SetTrigger(true);
    Target* target = o->AddComponent<Target>();
    target->item = &item;
    target->touchInputLayerMask = engine::LayerMask::GetMask({"TouchInput"});
    return target;
  }
  engine::Vec2 ScreenPointOf(const game::Item& item) {
    const Vec3 s = p.camera->GetComponent<engine::Camera>()->WorldToScreenPoint(item.transform().position());
    return {s.x, s.y};
  }
  void Look(float yawDegrees) { p.root->transform().SetEulerAngles({0, yawDegrees, 0}); }

  Player p;
  AimLog* log = nullptr;
};

TEST_F(Interaction, TheAimedObjectIsAnnouncedOnlyWhenItChanges) {
  Probe* near = Thing(2);
  // At x 2 and z 2 this box lies 45 degrees to the right and about 2.83 away, still in range.
  Probe* side = Thing(2, 2);
  StepFrames(3);
  ASSERT_EQ(log->announced, (std::vector<game::Item*>{near}));
  EXPECT_EQ(p.detector->interactionObject.get(), near);
  Look(-90);  // at nothing
  StepFrames(3);
  Look(45);  // at the box on the side
  StepFrames(3);
  EXPECT_EQ(log->announced, (std::vector<game::Item*>{near, nullptr, side}));
}

TEST_F(Interaction, StoppingDetectionKeepsTheLastAnnouncementUntilTheAimChanges) {
  Probe* near = Thing(2);
  StepFrames(2);
  p.detector->canInteract = false;
  Look(-90);
  StepFrames(3);
  EXPECT_EQ(log->announced.size(), 1u) << "nothing is cast while stopped";
  // The aim is back on the same box before casting resumes, so the detector finds no change and
  // announces nothing new.
  Look(0);
  p.detector->canInteract = true;
  StepFrames(3);
  EXPECT_EQ(log->announced, (std::vector<game::Item*>{near}));
}

TEST_F(Interaction, AWallInFrontHidesWhatLiesBehindIt) {
  Thing(3);
  // The wall's layer is in the aim mask, so the ray ends at 1.45 on something that is no item.
  // Without it the box face at 2.75 would be in range.
  Wall({0, player_fixtures::kEyeHeight, 1.5f}, {4, 4, 0.1f});
  StepFrames(3);
  EXPECT_FALSE(p.detector->interactionObject);
  EXPECT_TRUE(log->announced.empty());
}

TEST_F(Interaction, ADestroyedAimedObjectCountsAsLookingAway) {
  Probe* near = Thing(2);
  StepFrames(2);
  engine::Destroy(&near->gameObject());
  StepFrames(2);
  ASSERT_EQ(log->announced.size(), 2u);
  EXPECT_EQ(log->announced.back(), nullptr);
}

TEST_F(Interaction, TheInteractButtonUsesTheAimedObject) {
  game::ClotheData* item =
      player_fixtures::MakeLooseItem(world(), game::ClotheDataType::MensShirt1, game::ClotheWearType::Top,
                                     {0, player_fixtures::kEyeHeight, 1.5f});
  // A kinematic body does not fall, so the item stays on the aim line while the frames pass.
  item->gameObject().GetComponent<engine::Rigidbody>()->SetKinematic(true);
  StepFrames(3);
  ASSERT_EQ(p.detector->interactionObject.get(), item->pickable.get());
  ASSERT_TRUE(p.canvas()->interactButton->activeSelf());
  driver.Tap("ControlsCanvas/Interact");
  EXPECT_EQ(p.stack->GetClotheData(), item);
}

TEST_F(Interaction, InteractWithNothingAimedDoesNothing) {
  StepFrames(2);
  EXPECT_FALSE(p.detector->interactionObject);
  p.canvas()->interactButton->SetActive(true);  // even if it were shown
  driver.Tap("ControlsCanvas/Interact");
  EXPECT_TRUE(log->announced.empty());
}

TEST_F(Interaction, ATapOnTheTargetUsesItsObjectWithinReach) {
  struct TapCase {
    const char* name;
    float distance;
    bool tapOwnTarget;
    int uses;
  };
  const TapCase cases[] = {{"its own target", 3, true, 1},
                           {"another object's target", 3, false, 0},
                           {"a target beyond 10 units", 12, true, 0}};
  for (const TapCase& c : cases) {
    // This layer is outside the aim mask, so a use has to come from the tap.
    Probe* probe = Thing(c.distance, 0, "Ignore Raycast");
    Probe* other = Thing(c.distance, 1.2f, "Ignore Raycast");
    auto* target = TapTarget<game::ItemTouchInput>(*probe);
    TapTarget<game::ItemTouchInput>(*other);
    StepFrames(1);
    // The tap is aimed at the box's centre but passes the target earlier: for x 1.2 at distance 3
    // it crosses z 2.7 at x 1.08, inside that target's span of 0.9 to 1.5.
    driver.TapAt(ScreenPointOf(c.tapOwnTarget ? *probe : *other));
    EXPECT_EQ(probe->uses, c.uses) << c.name;
    EXPECT_EQ(target->gameObject().activeSelf(), c.uses == 0) << c.name << ": a used target hides";
    engine::Destroy(&probe->gameObject());
    engine::Destroy(&other->gameObject());
    StepFrames(1);
  }
}

TEST_F(Interaction, HoldingOnAStandFillsTheRingAndReleasingEarlyLosesIt) {
  Probe* stand = Thing(3, 0, "Ignore Raycast");
  TapTarget<game::StorageTouchInput>(*stand);
  StepFrames(1);
  game::Pl_ControlsCanvas& canvas = *p.canvas();
  const engine::Vec2 point = ScreenPointOf(*stand);
  engine::UiSystem& ui = driver.ui();
  ui.PointerDown(1, point);
  // The ring takes half a second: 0.2 s gives 0.4, and a release after 0.4 s in total is still 0.1
  // s short of a use.
  StepSeconds(0.2f);
  EXPECT_TRUE(canvas.crossHairFillerObj->activeSelf());
  EXPECT_NEAR(canvas.crossHairFillerImg->fillAmount(), 0.4f, 0.05f);
  StepSeconds(0.2f);
  ui.PointerUp(1, point);
  StepFrames(2);
  EXPECT_EQ(stand->uses, 0);
  EXPECT_FALSE(canvas.crossHairFillerObj->activeSelf());
  EXPECT_EQ(canvas.crossHairFillerImg->fillAmount(), 0);
  // The second hold starts from an empty ring and needs the full half second again, which 0.55 s
  // just covers.
  ui.PointerDown(1, point);
  StepSeconds(0.55f);
  EXPECT_EQ(stand->uses, 1) << "a full ring uses the stand";
  EXPECT_FALSE(canvas.crossHairFillerObj->activeSelf());
  ui.PointerUp(1, point);
  StepFrames(1);
}

}  // namespace
