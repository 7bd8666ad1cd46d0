/*
 * Checks what the on-screen controls show as the aimed object and the contents of the player's
 * hands change. The canvas comes with the player that the fixture builds; tests fire an item event
 * with an object or null, then read the interact button, the instruction and the info text. These
 * are worked out when the event fires, so a test that changes the hands or the till fires it again
 * before reading. The throw button instead follows picking and throwing, and further tests cover
 * the crosshair, switching the canvas off and on, and the look sensitivity.
 */
#include <string>

#include "engine/anim/Animator.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/stock/HangerContainer.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::GameObject;
using game::ClotheDataType;
using game::ClotheWearType;
namespace EventsManager = game::EventsManager;
using player_fixtures::MakePlayer;
using player_fixtures::Player;

// Provides one object of each sort the canvas treats differently: a garment, another pickable, a
// rack with an instruction and a rack without one.
class ControlsCanvas : public player_fixtures::PlayerWorld {
 protected:
  ControlsCanvas() : p(MakePlayer(world())) {
    garment = player_fixtures::MakeLooseItem(world(), ClotheDataType::MensShirt1, ClotheWearType::Top,
                                             {3, 0.2f, 3});
    garment->pickable->instruction = "Pick it up";
    crate = player_fixtures::MakeHandObject(world(), {-3, 0.3f, 3});
    crate->instruction = "Carry it";
    GameObject* rackObj = world().CreateObject("Rack");
    // The racks stand alone, without a stand around them, because these tests read only their
    // texts and fire them as aimed objects.
    rack = rackObj->AddComponent<game::HangerContainer>();
    rack->infoName = "Rack";
    rack->instruction = "Use the buttons";
    silentRack = world().CreateObject("Silent rack")->AddComponent<game::HangerContainer>();
    silentRack->infoName = "Silent rack";
    StepFrames(2);
  }
  game::Pl_ControlsCanvas& canvas() { return *p.canvas(); }
  // Each garment gets one frame before it is picked up. Ten of them fill the pile, which the
  // tables use as the full stack.
  void FillStack(int garments) {
    for (int i = 0; i < garments; ++i) {
      game::ClotheData* item = player_fixtures::MakeLooseItem(world(), ClotheDataType::MensShirt2,
                                                              ClotheWearType::Top, {5, 0.2f, 5});
      StepFrames(1);
      item->pickable->Interact();
    }
  }
  bool InteractShown() { return canvas().interactButton->activeSelf(); }
  bool InstructionShown() { return canvas().instruction->activeSelf(); }
  std::string InstructionText() { return canvas().instructionText->text(); }

  Player p;
  game::ClotheData* garment = nullptr;
  game::PickableItem* crate = nullptr;
  game::HangerContainer* rack = nullptr;
  game::HangerContainer* silentRack = nullptr;  // has no instruction
};

struct ButtonCase {
  const char* name;
  int onStack;      // garments carried
  bool holdSingle;  // a crate in the hand
  // A key that the test loop turns into one of the fixture's objects; "none" matches no key and
  // becomes null.
  const char* aimed;
  bool interact;
  bool instruction;
};

// The button and the instruction follow separate rules. A garment needs room on the stack and a
// free hand for its button, yet with a crate in the hand its instruction still shows. Another
// pickable keeps its button even with 10 garments carried, but then loses its instruction. A rack
// never gets the interact button.
TEST_F(ControlsCanvas, InteractButtonAndInstructionFollowTheAimedObjectAndTheHands) {
  const ButtonCase cases[] = {
      {"nothing aimed", 0, false, "none", false, false},
      {"a garment, empty hands", 0, false, "garment", true, true},
      {"a garment, stack with room", 3, false, "garment", true, true},
      {"a garment, full stack", 10, false, "garment", false, false},
      {"a garment, something in the hand", 0, true, "garment", false, true},
      {"another pickable kind, full stack", 10, false, "crate", true, false},
      {"another pickable kind, something in the hand", 0, true, "crate", true, true},
      {"a rack", 0, false, "rack", false, true},
      {"a rack, full stack", 10, false, "rack", false, true},
      {"an object without an instruction", 0, false, "silent rack", false, false},
  };
  for (const ButtonCase& c : cases) {
    while (!p.stack->IsStackEmpty()) engine::Destroy(&p.stack->RemoveFromStack(nullptr)->gameObject());
    // Cleared before the stack is filled, since a row with a held crate may come just before one
    // that needs garments.
    p.hands->singleItem = nullptr;
    FillStack(c.onStack);
    if (c.holdSingle) p.hands->singleItem = player_fixtures::MakeHandObject(world(), {0, 5, 5});
    const std::string aimed = c.aimed;
    game::Item* item = aimed == "garment" ? static_cast<game::Item*>(garment->pickable.get())
                       : aimed == "crate" ? static_cast<game::Item*>(crate)
                       : aimed == "rack"  ? static_cast<game::Item*>(rack)
                       : aimed == "silent rack" ? static_cast<game::Item*>(silentRack)
                                                : nullptr;
    EventsManager::DoFireOnItemInteract(item);
    EXPECT_EQ(InteractShown(), c.interact) << c.name;
    EXPECT_EQ(InstructionShown(), c.instruction) << c.name;
    // A hidden instruction must also have empty text, so switching it back on can't show an old
    // line.
    EXPECT_EQ(InstructionText(), c.instruction ? item->instruction : "") << c.name;
    EXPECT_EQ(canvas().interactionInfoTxt->text(), item ? item->infoName : "") << c.name;
  }
}

// Builds a small controller whose two state names are all the test needs. No frame is stepped
// between the event and the check, so the state has to change within the event itself.
TEST_F(ControlsCanvas, TheCrosshairAimsWhileThereIsAnObject) {
  auto controller = std::make_shared<engine::AnimatorController>();
  const int layer = controller->AddLayer("Base");
  controller->AddState(layer, "NoAim");
  controller->AddState(layer, "Aim");
  auto* crosshair =
      world().CreateObject("Crosshair", &canvas().transform())->AddComponent<engine::Animator>();
  crosshair->SetController(controller);
  canvas().crosshairAnim = crosshair;
  EventsManager::DoFireOnItemInteract(rack);
  EXPECT_TRUE(crosshair->GetCurrentAnimatorStateInfo(0).IsName("Aim"));
  EventsManager::DoFireOnItemInteract(nullptr);
  // Checked after Aim was reached, so it can't pass merely because NoAim is where the animator
  // began.
  EXPECT_TRUE(crosshair->GetCurrentAnimatorStateInfo(0).IsName("NoAim"));
}

// Two garments need two throws before the button hides. The crate goes to the hand instead of the
// stack, which shows that either one is enough to bring the button up.
TEST_F(ControlsCanvas, TheThrowButtonShowsFromTheFirstPickUntilTheLastItemLeaves) {
  GameObject* throwBtn = canvas().throwBtn.get();
  FillStack(2);
  EXPECT_TRUE(throwBtn->activeSelf());
  p.hands->ItemThrow();
  EXPECT_TRUE(throwBtn->activeSelf()) << "one garment still carried";
  p.hands->ItemThrow();
  EXPECT_FALSE(throwBtn->activeSelf());
  crate->Interact();
  EXPECT_TRUE(throwBtn->activeSelf());
  driver.Tap("ControlsCanvas/ThrowBtn");
  EXPECT_FALSE(p.hands->singleItem) << "the button throws";
  EXPECT_FALSE(throwBtn->activeSelf()) << "a thrown crate is no product item";
}

TEST_F(ControlsCanvas, SwitchedOffAndOnItShowsNothingStaleUntilTheAimChanges) {
  EventsManager::DoFireOnItemInteract(rack);
  ASSERT_EQ(canvas().interactionInfoTxt->text(), "Rack");
  // This switch turns off more than the canvas: touch controls and the joystick go with it.
  p.ui->SetControlsCanvas(false);
  EXPECT_FALSE(canvas().gameObject().activeSelf());
  EXPECT_FALSE(engine::TouchControls::enabled());
  EXPECT_FALSE(canvas().joystick->activeSelf());
  p.ui->SetControlsCanvas(true);
  EXPECT_TRUE(engine::TouchControls::enabled());
  // The rack was the last thing aimed at, but its texts must not come back with the canvas; only
  // the next aim event fills them in.
  EXPECT_EQ(canvas().interactionInfoTxt->text(), "");
  EXPECT_EQ(InstructionText(), "");
  EXPECT_FALSE(InstructionShown());
  EventsManager::DoFireOnItemInteract(garment->pickable.get());
  EXPECT_EQ(canvas().interactionInfoTxt->text(), garment->pickable->InfoText());
}

TEST_F(ControlsCanvas, TheTillsInstructionHidesWhileACashierWorksThere) {
  // The till shares the rack's object, so aiming at the rack also finds the checkout part.
  auto* till = rack->gameObject().AddComponent<game::CheckoutItem>();
  EventsManager::DoFireOnItemInteract(rack);
  EXPECT_TRUE(InstructionShown());
  till->cashierOnCounter = true;
  // The aim leaves and comes back, so the canvas works out the instruction anew with the cashier
  // present.
  EventsManager::DoFireOnItemInteract(nullptr);
  EventsManager::DoFireOnItemInteract(rack);
  EXPECT_FALSE(InstructionShown());
  EXPECT_EQ(InstructionText(), "");
}

TEST_F(ControlsCanvas, TheLookSettingSetsTheTouchpadSensitivity) {
  EXPECT_FLOAT_EQ(canvas().touchPad->sensitivity, 1.3f) << "the stored default";
  game::DB::SetSensitivity(2.5f);
  // Nothing is stepped after the setting changes, so the touchpad has to follow within the call
  // itself.
  EXPECT_FLOAT_EQ(canvas().touchPad->sensitivity, 2.5f);
}

}  // namespace
