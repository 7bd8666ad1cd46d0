/*
 * Covers when the day's dirt appears, how a patch picks its contents and what removes it. The
 * customer count written through DB drives the controller: at its threshold it shows the hidden
 * patches, and each patch chooses its pieces and cans when it is activated. The service event
 * destroys the patches, while a tap with a mop in the hands starts a sweep. Build must run first
 * in each test, since it makes the controller and the patches.
 */
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/DB.h"
#include "game/core/events/PremisesEvents.h"
#include "game/premises/Dirt.h"
#include "game/premises/DirtController.h"
#include "game/premises/StoreItem.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DB;
namespace E = game::EventsManager;

// A controller with three hidden patches, each with six pieces and four tin cans.
class DirtFixture : public testing_support::TestWorld {
 protected:
  void Build() {
    controller = world().CreateObject("Managers")->AddComponent<game::DirtController>();
    for (int p = 0; p < 3; ++p) {
      engine::GameObject* patch = world().CreateObject("Dirt");
      auto* dirt = patch->AddComponent<game::Dirt>();
      for (int i = 0; i < 6; ++i)
        dirt->dirtObjects.emplace_back(world().CreateObject("Piece", &patch->transform()));
      for (int i = 0; i < 4; ++i)
        dirt->tinCanObjects.emplace_back(world().CreateObject("Can", &patch->transform()));
      patch->SetActive(false);
      controller->dirtList.emplace_back(patch);
      patches.push_back(dirt);
    }
    // The threshold is read right after Build, so the controller needs this frame to start.
    StepFrames(1);
  }
  int Shown() const {
    int shown = 0;
    // The patches are plain pointers, so this must not be called once the service has destroyed
    // them; tests then look at the handles in dirtList, which turn false.
    for (const auto* dirt : patches) shown += dirt->gameObject().activeSelf() ? 1 : 0;
    return shown;
  }
  static int ActiveIn(const std::vector<engine::Handle<engine::GameObject>>& objects) {
    int active = 0;
    for (const auto& o : objects) active += o->activeSelf() ? 1 : 0;
    return active;
  }

  game::DirtController* controller = nullptr;
  std::vector<game::Dirt*> patches;
};

TEST_F(DirtFixture, TheFirstDaysDirtComesWithItsTenthCustomerAndLaterDaysWithTheTenthToFourteenth) {
  Build();
  EXPECT_EQ(controller->customerThreshold, 10);
  for (int served = 1; served <= 9; ++served) DB::SetTotalCustomers(served);
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(E::DOFireIsThereTrashDirt());
  DB::SetTotalCustomers(10);
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(controller->patchesShown, 3) << "the day's tally of dirt that came";
  EXPECT_TRUE(E::DOFireIsThereTrashDirt());

  DB::SetFirstDay(1);
  std::set<int> thresholds;
  // Start draws the threshold anew. Sixty seeds make it likely that each of the five values turns
  // up, and fixed seeds give the same draws on each run.
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    engine::Random::Seed(seed);
    controller->Start();
    thresholds.insert(controller->customerThreshold);
  }
  EXPECT_EQ(thresholds, (std::set<int>{10, 11, 12, 13, 14}));
}

TEST_F(DirtFixture, APatchShowsNoneToAllButOneOfItsPiecesAndThreeCans) {
  Build();
  std::set<int> pieceCounts;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    for (auto* dirt : patches) {
      // Switching the patch off and on makes it draw its contents again. That gives 120 draws for
      // six possible counts; with six pieces the largest is five.
      dirt->gameObject().SetActive(false);
      dirt->gameObject().SetActive(true);
      pieceCounts.insert(ActiveIn(dirt->dirtObjects));
      EXPECT_EQ(ActiveIn(dirt->tinCanObjects), game::Dirt::kTinCans);
    }
  }
  EXPECT_EQ(pieceCounts, (std::set<int>{0, 1, 2, 3, 4, 5})) << "a patch may come with no pieces at all";
}

TEST_F(DirtFixture, TheCleaningServiceRemovesTheDaysDirtForGood) {
  Build();
  // The threshold has not been reached, yet the call still uses up the day's dirt: the tenth
  // customer brings none.
  E::DOFireOnRemoveAllDirt();  // before any dirt: none comes today
  StepFrames(1);
  DB::SetTotalCustomers(10);
  EXPECT_FALSE(E::DOFireIsThereTrashDirt());
  for (const auto& patch : controller->dirtList) EXPECT_FALSE(patch) << "the patches are gone";
}

TEST_F(DirtFixture, ShownDirtGoesWithTheService) {
  Build();
  DB::SetTotalCustomers(10);
  ASSERT_EQ(Shown(), 3);
  E::DOFireOnRemoveAllDirt();
  StepFrames(1);
  EXPECT_FALSE(E::DOFireIsThereTrashDirt());
  for (const auto& patch : controller->dirtList) EXPECT_FALSE(patch);
}

TEST_F(DirtFixture, ATappedPatchWithoutTheMopStaysAsItIs) {
  Build();
  DB::SetTotalCustomers(10);
  // This test puts no hands object in the world, so the tap finds no mop and starts no sweep.
  patches[0]->Interact();
  StepSeconds(6);
  EXPECT_TRUE(patches[0]->gameObject().activeSelf());
  EXPECT_FALSE(patches[0]->IsBeingCleaned());
  EXPECT_EQ(DB::MopUsedCount(), 0);
}

// A second tap while the patch is swept takes nothing from the hands: one sweep, one wear.
TEST_F(DirtFixture, ATapOnAPatchBeingCleanedDoesNothing) {
  Build();
  DB::SetMopState(1);
  auto* hands = world().CreateObject("Hands")->AddComponent<game::Pl_InteractionsManager>();
  auto mop = [&](const char* name) {
    engine::GameObject* object = world().CreateObject(name);
    object->AddComponent<game::StoreItem>();
    return object->AddComponent<game::PickableItem>();
  };
  game::PickableItem* first = mop("Mop");
  game::PickableItem* second = mop("SpareMop");
  StepFrames(1);
  DB::SetTotalCustomers(10);
  hands->singleItem = first;
  patches[0]->Interact();
  ASSERT_TRUE(patches[0]->IsBeingCleaned());
  EXPECT_FALSE(hands->singleItem) << "the mop left the hand to sweep";
  // With another mop in the hand a second sweep would have a tool to take; an empty hand would not
  // show whether the tap was ignored.
  hands->singleItem = second;
  patches[0]->Interact();
  EXPECT_EQ(hands->singleItem.get(), second) << "the second tap took no tool";
  EXPECT_EQ(patches[0]->mop.get(), &first->gameObject());
  // Long enough for the sweep to end, so a wear counted twice would show up here.
  StepSeconds(8);
  EXPECT_EQ(DB::MopUsedCount(), 1);
  EXPECT_EQ(hands->singleItem.get(), second);
}

}  // namespace
