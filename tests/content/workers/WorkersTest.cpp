// Workers in the real shop scene: candidates come once the hiring licence is bought, the
// interview takes the controls and opens the card, a hire sends the others away, a rejection
// lets later candidates come; the cashier claims the till and serves on its own; the restocker
// shelves waiting items in batches on racks that fit them.
#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/customers/CustomerTemplates.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Templates.h"
#include "content/workers/WorkerTemplates.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/CharacterRig.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PrefsStore.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/CustomersManager.h"
#include "game/player/HandIK.h"
#include "game/player/InteractionRules.h"
#include "game/progression/DayReport.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_Manager.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/Storage.h"
#include "game/workers/CashierStateManager.h"
#include "game/workers/RestockManager.h"
#include "game/workers/RestockerStateManager.h"
#include "game/workers/WorkerCanvas.h"
#include "game/workers/WorkerCashierAI.h"
#include "game/workers/WorkerItem.h"
#include "game/workers/WorkerRestockerAI.h"
#include "game/workers/WorkerThoughtBubble.h"
#include "game/workers/WorkersManager.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::ClotheDataType;
using game::CustomerAI;
using game::DB;
using game::WorkerAI;
namespace E = game::EventsManager;

// The seconds at which the till billed a product and the cashier booked a sale.
class TillClock : public engine::Component {
 public:
  // Both lists hold readings of the running clock below, in the order the events came.
  std::vector<float> scans, payments;
  float now = 0;
  // The clock starts at zero when the component is added, so the readings mean something as
  // differences, not as times of day.
  void Update() override { now += engine::Time::deltaTime(); }
  // The subscriptions are paired with the removals in OnDisable, so the events stop calling this
  // object once it is disabled.
  void OnEnable() override {
    E::OnProductScanned.Add(this, &TillClock::Scanned);
    E::OnCashierPaymentComplete.Add(this, &TillClock::Paid);
  }
  void OnDisable() override {
    E::OnProductScanned.Remove(this, &TillClock::Scanned);
    E::OnCashierPaymentComplete.Remove(this, &TillClock::Paid);
  }
  // The event's value is ignored because the moment of the scan is all that is recorded.
  void Scanned(float) { scans.push_back(now); }
  void Paid() { payments.push_back(now); }
};

// Runs the real gameplay scene with a fixed starting state, and offers helpers that put a worker,
// a customer, a loose item or a stand into it without playing through the steps that normally lead
// there. The pointers stay null if the scene lacks the object, so tests assert the ones they need
// first.
class Workers : public testing_support::TestWorld {
 protected:
  Workers() {
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
    // This and the other saved values are written before the scene loads, so that the scene starts
    // from them.
    DB::SetTutorialStep(20);
    // Not a new game: no first box whose items the restocker would shelve before the tests' own.
    engine::Prefs().SetString(DB::kFreeCurrencyKey, "Free");
    DB::PurchaseLicense(0);
    world().LoadScene("Gameplay");
    // A few frames let the scene's objects start up before they are looked up.
    driver.Step(3);
    manager = world().FindObjectOfType<game::WorkersManager>();
    restock = world().FindObjectOfType<game::RestockManager>();
    counter = E::DoFireGetCheckoutItem();
    customers = world().FindObjectOfType<game::CustomersManager>();
    const game::GameplayManager* gameplay = E::DoFireGetGameplayManager();
    player = gameplay ? gameplay->pl_Manager.get() : nullptr;
  }

  // Steps the game until the condition holds or the given game time has passed. The condition is
  // tested before each step, so one that already holds costs no frame, and once more after the
  // last step. The limit counts simulated frames, so a slow machine does not cause a timeout.
  template <class F>
  bool StepUntil(F condition, float seconds) {
    for (float t = 0; t < seconds; t += driver.kFrame) {
      if (condition()) return true;
      driver.Step();
    }
    return condition();
  }
  // Accepts a null worker and answers false for it, so that a failed lookup does not crash a
  // condition.
  static bool In(const WorkerAI* worker, const game::WorkerBaseState& state) {
    return worker && worker->stateManager->IsIn(state);
  }
  // The manager's list also keeps workers who have gone, as null or inactive entries. Its size
  // therefore tells how many ever came, while this list holds those present now; the tests rely on
  // both numbers.
  std::vector<WorkerAI*> Candidates() const {
    std::vector<WorkerAI*> live;
    for (const auto& w : manager->ai)
      if (w && w->gameObject().activeSelf()) live.push_back(w.get());
    return live;
  }
  // Waits for a candidate that has finished walking and stands ready for an interview. Returns
  // null on a timeout, and the last one in the list if several are waiting.
  WorkerAI* WaitingCandidate(float seconds) {
    WorkerAI* found = nullptr;
    // The result is stored from inside the condition, so the returned flag is not needed.
    StepUntil(
        [&] {
          for (WorkerAI* w : Candidates())
            if (In(w, w->stateManager->waitForHiringState)) found = w;
          return found != nullptr;
        },
        seconds);
    return found;
  }
  void Interview(WorkerAI& candidate) {
    // Starts the interview directly, without aiming at the candidate first.
    candidate.interactionItem->GetComponent<game::WorkerItem>()->Interact();
    driver.Step(70);  // the glide
  }
  // A worker of the kind's template hired on the spot, as after its interview.
  template <class AI>
  AI* Hire(const char* name) {
    GameObject* root = engine::Instantiate(engine::Resources::Load(std::string(content::kWorkersFolder) + name),
                                           Vec3{0, 0, 2}, {}, &manager->AiContainer->transform());
    auto* worker = root->GetComponent<AI>();
    // The worker gets its spawn, waiting and look points before it is hired, as its states need
    // them to walk.
    worker->SetData(manager->spawnPoints[0].get(), manager->walkEndPoints[0].get(), manager->shopLookPoint.get(),
                    *manager);
    // HireWorker takes no argument and acts on the current worker, so that has to be set first.
    manager->currentWorker = worker;
    manager->HireWorker();
    return worker;
  }
  // A customer with these goods heading for the counter.
  CustomerAI* Shopper(std::vector<ClotheDataType> goods) {
    // Starts the customer close to the counter's front, which keeps the walk short and the tests'
    // time limits small.
    GameObject* root =
        engine::Instantiate(engine::Resources::Load(std::string(content::kCustomerPathStem) + " 1"),
                            counter->frontPoint->transform().position() + Vec3{1.5f, 0, 0}, {},
                            &customers->AiContainer->transform());
    auto* ai = root->GetComponent<CustomerAI>();
    ai->SetData(*customers);
    driver.Step();
    ai->shopDataAssigned = true;
    for (ClotheDataType type : goods) {
      GameObject* item = engine::Instantiate(engine::Resources::Load(content::ProductTemplatePath(type)),
                                             &ai->productGrabPoint->transform());
      // Carried goods exist as real products so that the till can bill them, but they are not
      // shown while in the bag.
      item->SetActive(false);
      ai->shoppedProducts.emplace_back(item->GetComponent<game::ClotheData>());
    }
    // The switch comes last, when the list of goods is complete, so the customer does not set off
    // with part of its shopping.
    ai->stateManager->SwitchState(ai->stateManager->GoToCounterState);
    return ai;
  }
  // A product lying loose on the shop floor, as a thrown item comes to rest.
  game::ClotheData* Loose(ClotheDataType type, Vec3 at) {
    // Creating the item is not enough: the event below is what reports it to the restocker's list.
    // Calls made in sequence set the order of arrival, which the batches follow.
    GameObject* item = engine::Instantiate(engine::Resources::Load(content::ProductTemplatePath(type)), at, {});
    auto* clothe = item->GetComponent<game::ClotheData>();
    E::DoFireOnUpdateRestockerClotheList(clothe, true);
    return clothe;
  }
  game::Storage* Stand(ClotheDataType type, Vec3 at) {
    // The stand goes under the container that holds the shop's storages, and the event then makes
    // the shop take up the new one. The frame after it lets that settle before a test uses the
    // stand.
    GameObject* object = engine::Instantiate(engine::Resources::Load(content::FurnitureTemplatePath(type)), at,
                                             {}, customers->GetStrgContainer());
    E::DoFireOnUpdateStorages();
    driver.Step();
    return object->GetComponent<game::Storage>();
  }
  // The rack the shop starts with, or null if there is none.
  game::Storage* FirstRack() const { return customers->storages.empty() ? nullptr : customers->storages[0].get(); }

  // Member initialisers run before the constructor's body, so the driver is ready when the body
  // steps the first frames.
  testing_support::UiDriver driver{world()};
  game::WorkersManager* manager = nullptr;
  game::RestockManager* restock = nullptr;
  game::CheckoutItem* counter = nullptr;
  game::CustomersManager* customers = nullptr;
  game::Pl_Manager* player = nullptr;
};

// ---- Hiring ----

TEST_F(Workers, NoLicenceNoCandidates) {
  ASSERT_TRUE(manager);
  // Waits 2400 frames, so that a candidate who came late would still be noticed.
  driver.Step(60 * 40);
  EXPECT_TRUE(manager->ai.empty());
  EXPECT_FALSE(manager->workerCanvas);
}

TEST_F(Workers, AHireSendsTheOthersAwayAndNobodyElseComesThatDay) {
  ASSERT_TRUE(manager && player);
  // The starting amounts are round and large enough for any salary or energy cost on the card, so
  // the remainders below are easy to check.
  DB::SetCash(1000, game::LedgerCause::TestGrant);
  DB::SetEnergy(100, game::LedgerCause::TestGrant);
  DB::SetWorkerHiringLicence(1);  // bought during play: candidates start coming at once
  WorkerAI* first = WaitingCandidate(60);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->type, game::WorkerTypes::Cashier) << "the kinds come in turn, a cashier first";
  ASSERT_TRUE(StepUntil([&] { return Candidates().size() >= 2; }, 30)) << "a second candidate comes";
  // Gives the first candidate time to finish turning after its walk.
  driver.Step(60 * 3);
  Vec3 toShop = manager->shopLookPoint->transform().position() - first->transform().position();
  // Dropping the height leaves a level direction, so the angle measures just how far the candidate
  // is turned.
  toShop.y = 0;
  EXPECT_LT(engine::Quat::Angle(first->transform().rotation(), engine::Quat::LookRotation(toShop.Normalized())), 1.0f)
      << "a waiting candidate faces the shop";

  Interview(*first);
  game::WorkerCanvas& card = *manager->workerCanvas;
  ASSERT_TRUE(card.IsOpen());
  EXPECT_EQ(card.workerTypeText->text(), "Cashier");
  // Taking the controls away keeps the player from walking off while the card is open; both
  // answers on the card must return them.
  EXPECT_FALSE(player->pl_Controller->isControllable) << "the controls go during the interview";
  const auto& stand = first->interactionItem->GetComponent<game::WorkerItem>()->playerStandPoint->transform();
  EXPECT_LT(engine::Distance(player->transform().position(), stand.position()), 0.01f)
      << "the player is brought before the candidate";
  EXPECT_FLOAT_EQ(player->pl_Controller->rotation, 0);

  // Copied before the tap, because the card closes on a hire and its values need not survive that.
  const int salary = card.dailySalary, cost = card.energy;
  driver.Tap("WorkerCanvas/Card/HireBtn");
  EXPECT_FALSE(card.IsOpen());
  EXPECT_FLOAT_EQ(DB::Cash(), 1000.0f - static_cast<float>(salary));
  EXPECT_EQ(DB::Energy(), 100 - cost);
  EXPECT_TRUE(player->pl_Controller->isControllable) << "the controls come back";
  EXPECT_TRUE(first->IsHired());
  EXPECT_EQ(E::GetRestockerWorkerAI(), nullptr) << "a cashier carries nothing to save";
  // The hired worker is still active and so is in this list too; it is skipped because it stays.
  for (WorkerAI* other : Candidates()) {
    if (other == first) continue;
    EXPECT_TRUE(In(other, other->stateManager->leaveState));
  }

  // Leaving candidates keep their entries in the manager's list, so an unchanged size proves that
  // no new one was created.
  const size_t spawned = manager->ai.size();
  // One active worker means that the hired one is all that remains.
  ASSERT_TRUE(StepUntil([&] { return Candidates().size() == 1; }, 60)) << "the others walk away and vanish";
  driver.Step(60 * 90);
  EXPECT_EQ(manager->ai.size(), spawned) << "nobody else is offered today";
}

TEST_F(Workers, ARejectionLetsLaterCandidatesCome) {
  ASSERT_TRUE(manager);
  DB::SetWorkerHiringLicence(1);
  WorkerAI* first = WaitingCandidate(60);
  ASSERT_TRUE(first);
  Interview(*first);
  driver.Tap("WorkerCanvas/Card/RejectBtn");
  EXPECT_TRUE(In(first, first->stateManager->leaveState));
  EXPECT_TRUE(player->pl_Controller->isControllable);
  ASSERT_TRUE(StepUntil([&] { return !first->gameObject().activeSelf(); }, 40)) << "it walks off and vanishes";
  // The rejected candidate still counts, so this waits for the fourth arrival overall. The kinds
  // alternate from a cashier: cashier, restocker, cashier, restocker, which is why the newest must
  // be a restocker.
  ASSERT_TRUE(StepUntil([&] { return manager->ai.size() >= 4; }, 90)) << "later candidates keep coming";
  EXPECT_EQ(manager->ai.back()->type, game::WorkerTypes::Restocker);
}

TEST_F(Workers, WithEveryHiringSpotTakenNoCandidateIsSpawned) {
  ASSERT_TRUE(manager);
  // The points are where candidates wait, so keeping one leaves a single hiring spot. This must
  // happen before the licence starts the spawning.
  manager->walkEndPoints.resize(1);
  DB::SetWorkerHiringLicence(1);
  // A value of zero means that no spawning routine is running, so this waits until the manager has
  // stopped by itself.
  ASSERT_TRUE(StepUntil([&] { return manager->Cor_Spawning == 0; }, 120));
  EXPECT_EQ(manager->ai.size(), 1u) << "one candidate on the one spot, nobody stacked on it";
}

// ---- The cashier ----

TEST_F(Workers, TheCashierServesACustomerInFourStepsTwoSecondsApart) {
  ASSERT_TRUE(manager && counter);
  // Two different prices make a wrong or repeated product visible in the total: 2.35 + 7.5 + 2.35
  // = 12.2.
  DB::SetSellingPrice(ClotheDataType::MensShirt1, 2.35f);
  DB::SetSellingPrice(ClotheDataType::BlackSneakers, 7.5f);
  auto* cashier = Hire<game::WorkerCashierAI>(content::kCashierTemplateName);
  // Machine gives the cashier's own state machine, with the states that the general worker type
  // does not have.
  auto& states = *cashier->Machine();
  ASSERT_TRUE(StepUntil([&] { return In(cashier, states.startCheckout); }, 40)) << "it claims the till";
  EXPECT_TRUE(counter->cashierOnCounter);

  // The player is locked out of a claimed counter.
  counter->OnItemCrosshair(counter);
  // The claimed counter must offer nothing to touch and show no instruction, even with the
  // crosshair on it.
  EXPECT_FALSE(counter->touchInputObject->activeSelf());
  EXPECT_FALSE(game::InstructionShown(counter, nullptr));
  // Calling Interact directly goes past the hidden touch control, so the counter itself has to
  // refuse the player.
  counter->Interact();
  EXPECT_FALSE(counter->playerOnCounter);
  driver.Step(60 * 3);
  EXPECT_FALSE(cashier->anim->GetBool(WorkerAI::kWorking)) << "nobody queues: it stands idle";

  // Added before the customer exists, so that no scan is missed.
  auto* clock = world().CreateObject("TillClock")->AddComponent<TillClock>();
  CustomerAI* customer =
      Shopper({ClotheDataType::MensShirt1, ClotheDataType::BlackSneakers, ClotheDataType::MensShirt1});
  // The cash is read before anything is billed, so the difference afterwards is this sale alone.
  const float cash = DB::Cash();
  ASSERT_TRUE(StepUntil([&] { return clock->payments.size() == 1; }, 60));
  ASSERT_EQ(clock->scans.size(), 3u);
  // Three scans and one payment make four moments with three gaps. If the first scan came at 5
  // seconds, the others would be due at 7 and 9 and the payment at 11.
  const float steps[] = {clock->scans[0], clock->scans[1], clock->scans[2], clock->payments[0]};
  // The tolerance covers a few frames of rounding, since the events can fall on whole frames
  // alone.
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(steps[i] - steps[i - 1], 2.0f, 0.05f) << "step " << i;
  EXPECT_NEAR(DB::Cash(), cash + 2.35f + 7.5f + 2.35f, 1e-3f);
  EXPECT_TRUE(customer->stateManager->IsIn(customer->stateManager->walkState)) << "the customer leaves";
  EXPECT_EQ(DB::TotalCustomers(), 1);
  // Standing at the till with the work done must not be reported as stuck.
  EXPECT_FALSE(states.IsStuck());
  const auto* day = world().FindObjectOfType<game::DayReport>();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->figures().served, 1);
  EXPECT_EQ(day->figures().itemsSold, 3);
  EXPECT_NEAR(day->figures().byCashier, 12.2f, 1e-3f) << "the day's takings count the cashier's sales";
  // The sale appears under the cashier and not under card or cash, which count zero here, while
  // the takings include it.
  EXPECT_EQ(game::DayReport::Describe(day->figures())[3], "Takings: 12.20 (card 0.00, cash 0.00, cashier 12.20)");
}

TEST_F(Workers, TheCashierWaitsWhileThePlayerIsAtTheTill) {
  ASSERT_TRUE(manager && counter);
  // Interact puts the player at the counter before any cashier exists, so the cashier finds it
  // occupied from the start.
  counter->Interact();  // the player steps behind the till first
  auto* cashier = Hire<game::WorkerCashierAI>(content::kCashierTemplateName);
  auto& states = *cashier->Machine();
  // 600 frames are enough to show that the cashier keeps waiting instead of taking the till after
  // a while.
  driver.Step(60 * 10);
  EXPECT_TRUE(In(cashier, states.findCounterState));
  EXPECT_TRUE(cashier->thoughtBubble->gameObject().activeSelf());
  EXPECT_EQ(cashier->thoughtBubble->Text(), "Counter Already Occupied");
  EXPECT_FALSE(states.IsStuck()) << "waiting for the player is not being stuck";

  // This event is how the counter becomes free; the cashier must notice it by itself and hide its
  // message as it sets off.
  E::DOFireOnLeaveCheckoutCounter();
  ASSERT_TRUE(StepUntil([&] { return In(cashier, states.gotoCounterState); }, 5));
  EXPECT_FALSE(cashier->thoughtBubble->gameObject().activeSelf());
  // A short wait keeps the cashier on its way. It claims the till on arrival and not when it sets
  // off, so the player can still step in first.
  driver.Step(10);
  counter->Interact();  // and back in before the cashier gets there
  driver.Step();
  // One frame is enough for the cashier to react, so it must watch the counter while walking.
  EXPECT_TRUE(In(cashier, states.findCounterState)) << "it turns back to its spot";
}

// ---- The restocker ----

TEST_F(Workers, TheRestockerShelvesSevenItemsFiveAtATime) {
  ASSERT_TRUE(restock);
  game::Storage* rack = FirstRack();
  ASSERT_TRUE(rack);
  std::vector<game::ClotheData*> items;
  // The shirts lie in a row from x = 2.0 to x = 3.8, 0.3 apart, so each is a separate pick-up.
  for (int i = 0; i < 7; ++i) items.push_back(Loose(ClotheDataType::MensShirt1, Vec3{2.0f + 0.3f * i, 0.05f, 3}));
  auto* restocker = Hire<game::WorkerRestockerAI>(content::kRestockerTemplateName);
  auto& states = *restocker->Machine();
  ASSERT_TRUE(StepUntil([&] { return In(restocker, states.goToClotheState); }, 5));
  // A batch is limited to five, so two of the seven items must wait for the next trip.
  ASSERT_EQ(restock->selectedClothesData.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(restock->selectedClothesData[i].get(), items[i]) << "in order of arrival";

  ASSERT_TRUE(StepUntil([&] { return In(restocker, states.placeProductState); }, 60));
  // The state for placing is reached with the whole batch in hand, so the pile holds all five.
  EXPECT_EQ(restocker->boxPickPoint->GetCurrentStackCount(), 5);
  // Its arms reach forward to the pile rather than hang at its sides.
  engine::PoseCharacters(engine::RenderScene::Of(world()), driver.kFrame);
  const auto* rig = restocker->gameObject().GetComponent<engine::CharacterRig>();
  ASSERT_TRUE(rig);
  for (auto [arm, hand] : {std::pair{engine::Limb::UpperArmRight, restocker->handIK->rightHandTarget.get()},
                           std::pair{engine::Limb::UpperArmLeft, restocker->handIK->leftHandTarget.get()}}) {
    const engine::Transform& shoulder = rig->limb(arm)->transform();
    // The arm hangs along its own downward axis, so turning that axis by the shoulder's rotation
    // gives the way the arm points.
    const engine::Vec3 along = shoulder.rotation() * engine::Vec3::Down();
    const engine::Vec3 toHand = (hand->transform().position() - shoulder.position()).Normalized();
    // 0.95 is the cosine of about 18 degrees, which allows some bend at the elbow.
    EXPECT_GT(engine::Dot(along, toHand), 0.95f) << "the arm points at its hand's target";
  }
  EXPECT_EQ(restocker->selectedStorage.get(), rack);
  EXPECT_EQ(E::GetRestockerWorkerAI(), restocker) << "its pile is saved with the shop's garments";
  ASSERT_TRUE(StepUntil([&] { return In(restocker, states.resetWorkerState); }, 20));
  // The items are summed over all the rack's rails, because a batch may be spread over more than
  // one of them.
  int racked = 0;
  for (const auto& r : rack->HangerContainers) racked += r->GetTotalItemCount();
  EXPECT_EQ(racked, 5);

  // Seven minus the first five leaves two; the wait ends when both are in the pile, before they
  // are placed.
  ASSERT_TRUE(StepUntil([&] { return restocker->boxPickPoint->GetCurrentStackCount() == 2; }, 60))
      << "the other two come in the next batch";
  // The searching state alone is not proof of the end, since the restocker passes through it
  // between batches too. The message shows that it found nothing more to do.
  ASSERT_TRUE(StepUntil([&] { return In(restocker, states.findClothesState) &&
                                     restocker->thoughtBubble->gameObject().activeSelf(); },
                        90));
  // Counted again from zero, so the total includes both trips.
  racked = 0;
  for (const auto& r : rack->HangerContainers) racked += r->GetTotalItemCount();
  EXPECT_EQ(racked, 7);
  EXPECT_EQ(restocker->thoughtBubble->Text(), "No Clothes to place! Order Some");
  EXPECT_FALSE(states.IsStuck());
}

// The run's check names a worker who stands in one state while work waits; one idling for want
// of work is not stuck.
TEST_F(Workers, ARestockerHeldOnItsWayWhileWorkWaitsCountsAsStuck) {
  Loose(ClotheDataType::MensShirt1, Vec3{2.0f, 0.05f, 3});
  auto* restocker = Hire<game::WorkerRestockerAI>(content::kRestockerTemplateName);
  auto& states = *restocker->Machine();
  ASSERT_TRUE(StepUntil([&] { return In(restocker, states.goToClotheState); }, 5));
  // With no speed the restocker stays on its way to the item without arriving, which holds it in
  // one state while work waits.
  restocker->gameObject().GetComponent<engine::NavMeshAgent>()->SetSpeed(0);
  // The condition is never met, so this is a plain wait and its result is not used. If the limit
  // were 30 seconds, the first check would come after 29 and the next would allow up to 31.
  StepUntil([] { return false; }, game::WorkerStateManager::kStuckSeconds - 1);
  EXPECT_FALSE(states.IsStuck()) << "not yet";
  ASSERT_TRUE(StepUntil([&] { return states.IsStuck(); }, 2));
  // Being stuck is a report and does not change the state, so the restocker is still walking in
  // place.
  EXPECT_TRUE(In(restocker, states.goToClotheState));
}

TEST_F(Workers, RacksAreChosenByTypeThenFitShoesOnlyOnShoeStands) {
  game::Storage* rail = FirstRack();
  ASSERT_TRUE(rail);
  game::ClotheData* shirt = Loose(ClotheDataType::MensShirt1, {2, 0.05f, 3});
  game::ClotheData* shoes = Loose(ClotheDataType::BlackSneakers, {2, 0.05f, 4});
  // The search fills these two on success, and they are reused by the calls below; after a failed
  // call they are not read.
  game::Storage* storage = nullptr;
  game::HangerContainer* rack = nullptr;
  EXPECT_FALSE(game::RestockManager::TryGetStorageRack(*shoes, storage, rack)) << "no shoe stand yet";
  ASSERT_TRUE(game::RestockManager::TryGetStorageRack(*shirt, storage, rack));
  EXPECT_EQ(storage, rail);

  // From here on both kinds of stand are present, so the results show a choice and not simply the
  // one stand there is.
  game::Storage* shoeStand = Stand(ClotheDataType::ShoeStall, {3, 0, 10});
  ASSERT_TRUE(game::RestockManager::TryGetStorageRack(*shoes, storage, rack));
  EXPECT_EQ(storage, shoeStand);
  ASSERT_TRUE(game::RestockManager::TryGetStorageRack(*shirt, storage, rack));
  EXPECT_EQ(storage, rail) << "a garment never goes on a shoe stand";

  // A rack of another type is never used; one of the same type with room comes first.
  rail->HangerContainers[0]->SpawnToRack(*Loose(ClotheDataType::MensShorts1, {0, -5, 0}), true, Vec3::One());
  // The first rail now holds shorts, so the shirt must be sent to some other rail. The item was
  // made below the floor, out of the way, before being hung.
  ASSERT_TRUE(game::RestockManager::TryGetStorageRack(*shirt, storage, rack));
  EXPECT_NE(rack, rail->HangerContainers[0].get());
  // The second rail gets a shirt while others may still be empty. The search must now prefer it,
  // so garments of one type collect on a rail before a new one is started.
  rail->HangerContainers[1]->SpawnToRack(*Loose(ClotheDataType::MensShirt1, {0, -5, 0}), true, Vec3::One());
  ASSERT_TRUE(game::RestockManager::TryGetStorageRack(*shirt, storage, rack));
  EXPECT_EQ(rack, rail->HangerContainers[1].get());
}

TEST_F(Workers, AnItemSomeoneElseHoldsIsNeverFetched) {
  game::Storage* rail = FirstRack();
  ASSERT_TRUE(rail && restock && player);
  // This shirt is reported as loose and then hung up, so it also checks that an item once waiting
  // stops counting when it reaches a rack.
  game::ClotheData* onRack = Loose(ClotheDataType::MensShirt1, {2, 0.05f, 3});
  rail->HangerContainers[0]->SpawnToRack(*onRack, true, Vec3::One());  // where a customer shops
  game::ClotheData* taken = Loose(ClotheDataType::MensShirt1, {2.3f, 0.05f, 3});
  game::ClotheData* left = Loose(ClotheDataType::MensShirt1, {2.6f, 0.05f, 3});
  // The batch is chosen directly, with no restocker hired, so nobody moves the items while the
  // test looks at it.
  ASSERT_TRUE(restock->TryChooseBatch());
  EXPECT_EQ(restock->selectedClothesData.size(), 2u) << "the racked item is not waiting";

  // The player picks a chosen item first: the restocker drops it from its batch.
  player->pl_InteractionsManager->stack->AddToStack(*taken, {});
  // The call must report that it found a chosen item in the player's hands, and leave the other
  // shirt in the batch.
  EXPECT_TRUE(restock->UpdateClothIfClothInPlayerHand());
  ASSERT_EQ(restock->selectedClothesData.size(), 1u);
  EXPECT_EQ(restock->selectedClothesData[0].get(), left);
}

}  // namespace
