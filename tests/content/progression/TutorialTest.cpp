/*
 * Runs the gameplay scene as a new player and checks what each tutorial step shows and what moves
 * it on. The current step lives in DB: a test sets it or earns it through taps and movement, steps
 * some frames, and then reads the panels, markers and shop screen hands. The manager follows the
 * stored step and the state of the shop, so the same step can show different markers. Once the
 * step passes the last one the manager is gone, and it must not be used after that.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/core/DB.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/HudCanvas.h"
#include "game/core/TextTables.h"
#include "game/core/events/CheckoutEvents.h"
#include "game/core/events/PremisesEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/premises/OpClShopItem.h"
#include "game/progression/TutorialBtnChecker.h"
#include "game/progression/TutorialManager.h"
#include "game/progression/TutorialUi.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/stock/ClothBox.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"
#include "tests/support/GameplayWorld.h"

namespace {

using game::DB;
using game::TutorialManager;
namespace E = game::EventsManager;
using Names = std::vector<std::string>;

constexpr float kTruckSeconds = 8;  // the first box is on the floor by then

class Tutorial : public testing_support::GameplayWorld {
 protected:
  // Waits just past the start delay, so the tutorial is already running when a test body begins.
  Tutorial() : GameplayWorld(NewPlayer::PlaysTheTutorial) { StepSeconds(TutorialManager::kStartDelay + 0.1f); }

  TutorialManager* manager() { return world().FindObjectOfType<TutorialManager>(); }
  // Goes through manager(), which is null once the tutorial has ended, so this may be called only
  // while it runs.
  game::TutorialUi& ui() { return *manager()->gameObject().GetComponent<game::TutorialUi>(); }
  // Jumps straight to a step without playing those before it; the two frames let the tutorial
  // react to the stored value. Whatever a step needs in the shop, such as a box or a stocked rack,
  // the test has to arrange itself.
  void Go(int step) {
    DB::SetTutorialStep(step);
    StepFrames(2);
  }
  bool Shown(const char* path) { return driver.Find(path) != nullptr; }
  // What the tutorial's markers are over, by name.
  Names Marked() {
    Names names;
    for (auto* hud : world().FindObjectsOfType<game::HudCanvas>())
      names.push_back(hud->transform().parent()->gameObject().name);
    std::sort(names.begin(), names.end());
    return names;
  }
  // Reads each hand's own switch, not whether it can be seen, so the answer does not depend on the
  // shop screen being open.
  std::vector<bool> Hands() {
    std::vector<bool> shown;
    for (const auto& hand : game::ShopCanvas::Of(E::DoFireGetGameplayManager())->tutHands)
      shown.push_back(hand->activeSelf());
    return shown;
  }
};

TEST_F(Tutorial, EachStepShowsItsPanelOrHintAndItsInstruction) {
  // The blocker comes with the two full panels, at steps 0 and 9, and stays off for the look and
  // walk hints, which need the player to move. Steps 3, 10 and 15 show the instruction alone.
  const struct {
    int step;
    bool blocker, welcome, look, walk, congratulation;
  } cases[] = {
      {0, true, true, false, false, false},   {1, false, false, true, false, false},
      {2, false, false, false, true, false},  {3, false, false, false, false, false},
      {9, true, false, false, false, true},   {10, false, false, false, false, false},
      {15, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    Go(c.step);
    EXPECT_EQ(Shown("TutorialManager/Blocker"), c.blocker);
    EXPECT_EQ(Shown("TutorialManager/WelcomePanel"), c.welcome);
    EXPECT_EQ(Shown("TutorialManager/LookHint"), c.look);
    EXPECT_EQ(Shown("TutorialManager/WalkHint"), c.walk);
    EXPECT_EQ(Shown("TutorialManager/CongratulationPanel"), c.congratulation);
    EXPECT_EQ(manager()->instructionCountText->text(), std::to_string(c.step) + "/16");
    EXPECT_EQ(manager()->instructionInfoText->text(), manager()->instructions[c.step]);
  }
}

TEST_F(Tutorial, AStepShowsItsTextInTheChosenLanguage) {
  DB::SetLanguageID(static_cast<int>(game::Languages::Chinese));
  Go(4);
  // The text table counts from 1 and the steps from 0, so step 4 has the text with id 5.
  const game::LevelsTransData* text = game::RuntimeLanguageUpdater::instance()->tutorialDataSO.ById(5);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(manager()->instructionInfoText->text(), text->In(game::Languages::Chinese));
  // Makes sure the two languages differ here; otherwise showing English would pass the check
  // above.
  EXPECT_NE(manager()->instructionInfoText->text(), text->In(game::Languages::English));
}

TEST_F(Tutorial, LookingMovesOnTheLookStepAndWalkingOnlyTheWalkStep) {
  ASSERT_EQ(DB::TutorialStep(), 0);
  driver.Tap("TutorialManager/WelcomePanel/NextBtn");
  driver.Tap("TutorialManager/WelcomePanel/StartBtn");
  ASSERT_EQ(DB::TutorialStep(), 1);
  // Walking during the look step must not count, neither now nor later: the walk step needs a
  // fresh walk after the look.
  driver.SetJoystick({0, 1});
  StepSeconds(0.3f);
  driver.Release("Joystick");
  EXPECT_EQ(DB::TutorialStep(), 1) << "walking before looking round";
  driver.MoveTouchpad({120, 0});
  StepFrames(2);
  EXPECT_EQ(DB::TutorialStep(), 2);
  driver.SetJoystick({0, 1});
  StepSeconds(0.3f);
  driver.Release("Joystick");
  EXPECT_EQ(DB::TutorialStep(), 3);
}

TEST_F(Tutorial, SkippingAsksOnceAndEndsTheTutorialAsFinishingWould) {
  EXPECT_FALSE(Shown("TutorialManager/WelcomePanel/SkipBtn")) << "not on the first page";
  driver.Tap("TutorialManager/WelcomePanel/NextBtn");
  driver.Tap("TutorialManager/WelcomePanel/SkipBtn");
  EXPECT_TRUE(Shown("TutorialManager/WelcomePanel/SkipConfirm"));
  driver.Tap("TutorialManager/WelcomePanel/SkipConfirm/NoBtn");
  EXPECT_FALSE(Shown("TutorialManager/WelcomePanel/SkipConfirm"));
  EXPECT_EQ(DB::TutorialStep(), 0);

  driver.Tap("TutorialManager/WelcomePanel/SkipBtn");
  driver.Tap("TutorialManager/WelcomePanel/SkipConfirm/YesBtn");
  // Skipping stores the step after the last one, the same state that finishing leaves, and the
  // manager goes away within two frames.
  EXPECT_EQ(DB::TutorialStep(), game::GameplayManager::kLastTutorialStep + 1);
  StepFrames(2);
  EXPECT_EQ(manager(), nullptr);
}

TEST_F(Tutorial, APanelsButtonMovesOnFromItsOwnStepOnly) {
  // A call that names a step other than the current one is ignored, so a late or repeated press
  // cannot skip a step.
  ui().UpdateTutorial(game::TutorialUi::kCongratulationStep);
  EXPECT_EQ(DB::TutorialStep(), 0);
  Go(9);
  ui().UpdateTutorial(game::TutorialUi::kWelcomeStep);
  EXPECT_EQ(DB::TutorialStep(), 9);
  driver.Tap("TutorialManager/CongratulationPanel/ContinueBtn");
  EXPECT_EQ(DB::TutorialStep(), 10);
}

// The markers follow the shop: the box that arrives, the rack that fills, the sign while customers
// are awaited in a closed shop, the laptop while the shop screen of the buying steps is closed.
TEST_F(Tutorial, TheMarkersPointAtWhatEachStepAsksFor) {
  // Steps 3 and 4 mark boxes and furniture, so the delivery has to have arrived before the first
  // check.
  StepSeconds(kTruckSeconds);
  Go(3);
  EXPECT_EQ(Marked(), Names{"GarmentBox"});
  Go(4);
  EXPECT_EQ(Marked(), Names{"Furniture_0"});
  Go(5);
  EXPECT_EQ(Marked(), Names{}) << "no price label on an empty rack";
  game::Storage* stand = (*E::DoFireGetAllStorages())[0].get();
  // Hangs two shirts on the empty rack without playing the stocking, which gives the price label
  // something to show.
  stand->HangerContainers[1]->LoadData(game::ClotheDataType::MensShirt1, 2, {1, 1, 1});
  StepFrames(2);
  EXPECT_EQ(Marked(), Names{"PriceLabel"});
  Go(6);
  EXPECT_EQ(Marked(), Names{"OpenClosedSign"});

  game::OpClShopItem* sign = E::DoFireGetOpClShopItem();
  Go(7);
  EXPECT_EQ(Marked(), (Names{"Counter", "OpenClosedSign"})) << "a closed shop gets no customer";
  // Each Interact flips the sign: this one opens the shop, and the one at step 8 closes it again.
  sign->Interact();
  StepFrames(1);
  EXPECT_EQ(Marked(), Names{"Counter"});
  Go(8);
  EXPECT_EQ(Marked(), Names{});
  sign->Interact();
  StepFrames(1);
  EXPECT_EQ(Marked(), Names{"OpenClosedSign"});

  Go(10);
  EXPECT_EQ(Marked(), Names{"Laptop"});
  Go(11);
  EXPECT_EQ(Marked(), Names{"Laptop"}) << "the shop screen is closed";
  game::ShopCanvas* screen = game::ShopCanvas::Of(E::DoFireGetGameplayManager());
  // Opening the shop screen takes the marker off the laptop, and the hand inside the screen takes
  // over.
  screen->ActivePanel(game::ShopCanvas::kStoreTab, game::ShopCanvas::kProductsSubTab);
  StepFrames(2);
  EXPECT_EQ(Marked(), Names{});
  EXPECT_EQ(Hands(), (std::vector<bool>{true, false, false, false}));
  for (int hand = 1; hand < TutorialManager::kHands; ++hand) {
    // The screen stays open through this loop, so each hand must change with the step alone: hand
    // n is on at kFirstHandStep + n and the others are off.
    Go(TutorialManager::kFirstHandStep + hand);
    std::vector<bool> expected(TutorialManager::kHands, false);
    expected[hand] = true;
    EXPECT_EQ(Hands(), expected) << "step " << DB::TutorialStep();
  }
  screen->CloseShop();
  Go(15);
  EXPECT_EQ(Marked(), Names{});
  screen->ActivePanel(game::ShopCanvas::kStoreTab, game::ShopCanvas::kProductsSubTab);
  StepFrames(2);
  EXPECT_EQ(Hands(), std::vector<bool>(TutorialManager::kHands, false)) << "told again as it opens";
  screen->CloseShop();

  game::ItemSpawner* spawner = E::DOFireGetItemSpawner();
  // The name is kept because the box is looked for by name once the marker moves to it.
  const std::string furniture = spawner->SpawnFurnitureBox(game::ClotheDataType::ClothesRack1)->gameObject().name;
  Go(16);
  EXPECT_EQ(Marked(), Names{"GarmentBox"}) << "a box of goods first";
  // With the goods box destroyed, the same step must move its marker to the furniture box without
  // the step being set again.
  spawner->DestroyBox(spawner->SpawnedBoxes[0].get());
  StepFrames(2);
  EXPECT_EQ(Marked(), Names{furniture});

  Go(17);
  EXPECT_EQ(Marked(), Names{});
  EXPECT_EQ(manager(), nullptr);
}

// Each hand rings its widget in the gap round it: no other label of the shop screen lies under
// it (a tile's amount and total above its button, the neighbouring tab, the cart's total).
TEST_F(Tutorial, TheShopScreensHandsCoverNoOtherLabel) {
  // The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 10
  // and one from 10 to 20 are apart.
  auto overlap = [](const engine::UiRect& a, const engine::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  game::ShopCanvas* screen = game::ShopCanvas::Of(E::DoFireGetGameplayManager());
  // The sub-tab each hand belongs to: the first two sit on the products page and the last two on
  // the furniture page.
  const int subTab[] = {game::ShopCanvas::kProductsSubTab, game::ShopCanvas::kProductsSubTab,
                        game::ShopCanvas::kFurnitureSubTab, game::ShopCanvas::kFurnitureSubTab};
  for (int hand = 0; hand < TutorialManager::kHands; ++hand) {
    Go(TutorialManager::kFirstHandStep + hand);
    screen->ActivePanel(game::ShopCanvas::kStoreTab, subTab[hand]);
    StepFrames(2);
    const engine::GameObject& ring = *screen->tutHands[hand];
    ASSERT_TRUE(ring.activeInHierarchy()) << "hand " << hand;
    // The hand hangs under the widget it rings. That widget's own labels are skipped below, as the
    // ring is meant to surround them.
    const engine::GameObject& widget = ring.transform().parent()->gameObject();
    int labels = 0;
    for (const engine::Text* text : screen->gameObject().GetComponentsInChildren<engine::Text>()) {
      if (text->plainText().empty() || text->transform().IsChildOf(widget.transform())) continue;
      ++labels;
      // The ring is tested image by image, because one box round the whole ring would also take in
      // its open middle.
      for (const engine::Image* edge : ring.GetComponentsInChildren<engine::Image>())
        EXPECT_FALSE(overlap(edge->screenRect(), text->screenRect()))
            << "hand " << hand << " on " << widget.name << " covers " << text->transform().parent()->gameObject().name
            << "/" << text->gameObject().name << " '" << text->plainText() << "'";
    }
    // Guards against passing with nothing compared, for instance if the page had not been filled.
    EXPECT_GT(labels, 20) << "the tiles' labels were looked at";
  }
  screen->CloseShop();
}

TEST_F(Tutorial, AMarkerCountsTheStep) {
  Go(6);
  // The marker is fetched once and read again at step 7, so its counter has to change on the same
  // object.
  auto* marker = E::DoFireGetOpClShopItem()->hudElement->GetComponent<engine::WaypointIndicator>();
  EXPECT_EQ(marker->counterText, "6/16");
  Go(7);  // the shop is still closed: the sign stays marked
  EXPECT_EQ(marker->counterText, "7/16");
}

TEST_F(Tutorial, TheLeaveButtonPulsesOnlyWhileTheLaptopIsAsked) {
  // Comes before the lookup, which finds active objects only: the leave button has to be showing.
  E::DOFireOnCheckoutCounterBtn(true);  // the player stands behind the till
  auto* checker = world().FindObjectOfType<game::TutorialBtnChecker>();
  ASSERT_NE(checker, nullptr);
  Go(9);
  EXPECT_FALSE(checker->pulsing());
  Go(10);
  EXPECT_TRUE(checker->pulsing());
  StepSeconds(0.3f);
  // Sampled 0.3 seconds into the pulse, when the scale should be away from 1.
  EXPECT_NE(checker->gameObject().transform().localScale().x, 1.0f);
  Go(11);
  EXPECT_FALSE(checker->pulsing());
  // Stopping must also restore the scale exactly, or the button would stay at whatever size the
  // pulse had reached.
  EXPECT_EQ(checker->gameObject().transform().localScale(), (engine::Vec3{1, 1, 1}));
}

}  // namespace
