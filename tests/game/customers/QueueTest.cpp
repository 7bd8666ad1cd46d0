// Customers at the counter: taking queue places in order, waiting, the head's chat, paying, and
// the queue moving up when the head has paid.
#include <string>

#include "tests/game/customers/CustomerFixture.h"

namespace {

using customer_fixtures::ShopFixture;
using game::CustomerAI;
using game::DB;

// Customers are put straight into the counter states with a filled bag, which keeps stands and
// shopping out of these tests.
class Queue : public ShopFixture {
 protected:
  Queue() { DB::SetStoreLevel(1); }

  // A customer with one item in its bag who walks to the counter and waits in the next place.
  CustomerAI* Queued() {
    // Returns only when this customer is waiting, so calls made one after another fill places 0,
    // 1, 2 in that order.
    CustomerAI* ai = AddCustomer({-3, 0, -2});
    ai->shopDataAssigned = true;
    ai->shoppedProducts.emplace_back(stock_fixtures::MakeProduct(world(), game::ClotheDataType::Dress1));
    States(ai).SwitchState(States(ai).GoToCounterState);
    // EXPECT and not ASSERT, because a gtest ASSERT cannot be used in a function that returns a
    // value. After a timeout the customer is still returned.
    EXPECT_TRUE(StepUntil([&] { return In(ai, States(ai).CheckoutWaitState); }, 12)) << ai->gameObject().name;
    return ai;
  }
  // 0 is the wait at the till, for the head alone; those behind it have a value from 1 to 4.
  int WaitType(CustomerAI* ai) { return ai->anim->GetInteger(CustomerAI::kWaitType); }
  size_t PlaceOf(CustomerAI* ai) {
    for (size_t i = 0; i < counter->customerStandPoints.size(); ++i)
      if (ai->checkoutCounterPoint == counter->customerStandPoints[i]) return i;
    // Means no queue place is held. It lies far above the last index, 7, so it cannot pass for a
    // real place.
    return 99;
  }
};

TEST_F(Queue, CustomersTakePlacesInOrderAndTheHeadWaitsAtTheTill) {
  CustomerAI* first = Queued();
  CustomerAI* second = Queued();
  CustomerAI* third = Queued();

  EXPECT_EQ(counter->cusStandPointsCount, 3);
  ASSERT_EQ(counter->waitingCustomers.size(), 3u);
  EXPECT_EQ(counter->Head(), first);
  EXPECT_EQ(PlaceOf(first), 0u);
  EXPECT_EQ(PlaceOf(second), 1u);
  EXPECT_EQ(PlaceOf(third), 2u);
  for (CustomerAI* ai : {first, second, third}) {
    EXPECT_TRUE(ai->isInLine);
    EXPECT_TRUE(ai->anim->GetBool(CustomerAI::kWaiting));
    EXPECT_LE(
        game::FlatDistance(ai->transform().position(), ai->checkoutCounterPoint->transform().position()),
        CustomerAI::kCloseEnough);
    EXPECT_LT(
        engine::Quat::Angle(ai->transform().rotation(), ai->checkoutCounterPoint->transform().rotation()),
        0.2f);
  }
  EXPECT_EQ(WaitType(first), 0);
  for (CustomerAI* ai : {second, third}) {
    EXPECT_GE(WaitType(ai), 1);
    EXPECT_LE(WaitType(ai), 4);
  }

  // The head is set up once: its bag goes onto the counter.
  EXPECT_TRUE(counter->customerSet);
  EXPECT_FALSE(first->shoppingBag->activeSelf());
  // Called again on purpose while customerSet is already true; the head must remain the same
  // customer.
  counter->SetCustomer();
  EXPECT_EQ(counter->Head(), first);
}

TEST_F(Queue, ThePaidHeadLeavesAndTheOthersMoveUpKeepingTheirOrder) {
  CustomerAI* first = Queued();
  CustomerAI* second = Queued();
  CustomerAI* third = Queued();
  // Zeroed just before the payment, so the one paid customer shows up as exactly 1.
  DB::SetTotalCustomers(0);

  // The handlers run within this call. The checks down to the places of the second and third
  // customer hold before any frame is stepped.
  game::EventsManager::DoFireOnPaymentComplete();

  EXPECT_TRUE(In(first, States(first).walkState));
  EXPECT_FALSE(first->shopDataAssigned);
  EXPECT_FALSE(first->isInLine);
  EXPECT_TRUE(first->shoppingBag->activeSelf()) << "gets its bag back";
  EXPECT_EQ(DB::TotalCustomers(), 1);
  EXPECT_EQ(DB::CustomersInShop, 2);
  EXPECT_EQ(counter->cusStandPointsCount, 2);
  // Stays false until the new head has walked up and waits at the till; the end of the test sees
  // it true again.
  EXPECT_FALSE(counter->customerSet);
  ASSERT_EQ(counter->waitingCustomers.size(), 2u);
  EXPECT_EQ(counter->waitingCustomers[0], second);
  EXPECT_EQ(counter->waitingCustomers[1], third);
  // Re-entering the queue state walks to the new place without taking another one.
  EXPECT_TRUE(In(second, States(second).GoToCounterLineState));
  EXPECT_TRUE(In(third, States(third).GoToCounterLineState));
  EXPECT_EQ(PlaceOf(second), 0u);
  EXPECT_EQ(PlaceOf(third), 1u);

  ASSERT_TRUE(StepUntil(
      [&] {
        return In(second, States(second).CheckoutWaitState) && In(third, States(third).CheckoutWaitState);
      },
      8));
  // Still 2 after both have walked up: entering the line state again took no further place.
  EXPECT_EQ(counter->cusStandPointsCount, 2);
  EXPECT_EQ(counter->waitingCustomers.size(), 2u);
  EXPECT_EQ(WaitType(second), 0) << "the new head waits at the till";
  EXPECT_TRUE(counter->customerSet);
}

// Held up short of its place (the walk settles within arm's reach when someone stands in the way),
// a waiting customer walks on once the place is free instead of standing there for good.
TEST_F(Queue, ACustomerHeldUpShortOfItsPlaceWalksOnToIt) {
  // Fills place 0, so that the customer under test is not the head.
  Queued();
  CustomerAI* second = Queued();
  const engine::Vec3 place = second->checkoutCounterPoint->transform().position();
  // Place 1 is at (-9, 0, 2), so this puts the customer at (-8, 0, 2), a metre to the side.
  ASSERT_TRUE(second->agent->Warp(place + engine::Vec3{1.0f, 0, 0}));
  // The warp alone changes no state; the customer has to notice the distance while it waits.
  ASSERT_TRUE(In(second, States(second).CheckoutWaitState));

  ASSERT_TRUE(StepUntil([&] { return game::FlatDistance(second->transform().position(), place) < 0.6f; }, 5));
  // The walk back leaves the wait state, so the customer has to enter it again on arrival.
  EXPECT_TRUE(StepUntil([&] { return In(second, States(second).CheckoutWaitState); }, 3));
  EXPECT_EQ(PlaceOf(second), 1u);
}

// Between two others the crowd's keeping-apart holds a walker about 0.7 m short of a free place
// for good; the last stride onto it must get there all the same.
TEST_F(Queue, ACustomerHeldShortBetweenTwoOthersStillReachesItsPlace) {
  CustomerAI* first = Queued();
  CustomerAI* second = Queued();
  CustomerAI* third = Queued();
  const engine::Vec3 place = second->checkoutCounterPoint->transform().position();
  const engine::Vec3 ahead = first->checkoutCounterPoint->transform().position();
  // Moves the first customer a tenth of the way to place 1, from z 1 to z 1.1, which narrows the
  // gap from the front.
  ASSERT_TRUE(first->agent->Warp(ahead + (place - ahead) * 0.1f));
  ASSERT_TRUE(third->agent->Warp(third->checkoutCounterPoint->transform().position()));
  // Lands at (-9.3, 0, 2.7), about 0.76 m from its place and 0.42 m from the third customer at z
  // 3. That is less than two agent radii (0.7 m), so the two push each other apart.
  ASSERT_TRUE(second->agent->Warp(place + engine::Vec3{-0.3f, 0, 0.7f}));

  // The limit is well under the 0.7 m at which the crowd would hold the walker, so stopping short
  // fails here.
  EXPECT_TRUE(StepUntil([&] { return game::FlatDistance(second->transform().position(), place) < 0.3f; }, 5))
      << "stands " << game::FlatDistance(second->transform().position(), place) << " m from its place";
  EXPECT_TRUE(StepUntil([&] { return In(second, States(second).CheckoutWaitState); }, 3));
}

TEST_F(Queue, OnlyTheHeadChatsOnceAfterThreeToFourteenSeconds) {
  CustomerAI* first = Queued();
  CustomerAI* second = Queued();
  // A reference into the state object, so it shows the chat's current values and not a copy.
  const auto& headChat = States(first).CheckoutWaitState.chat;
  EXPECT_GE(headChat.timerTarget, 3);
  EXPECT_LE(headChat.timerTarget, 14);
  EXPECT_FALSE(States(second).CheckoutWaitState.chat.firstOnCounter);

  const engine::WorldText& said = *first->thought->chatText;
  // One second more than the longest possible wait of 14 s.
  ASSERT_TRUE(StepUntil([&] { return !said.text().empty(); }, 15));
  // With three chat lines a second draw could repeat the first sentence, so the revision is
  // compared and not the wording.
  const std::uint64_t revision = said.revision();
  // Again longer than a full wait of 14 s, so a timer that had started over would show.
  Seconds(15);
  EXPECT_EQ(said.revision(), revision) << "one chat line in the wait";
  EXPECT_TRUE(second->thought->chatText->text().empty());
}

TEST_F(Queue, ThePayingHeadHoldsOutCardOrCashAndChatsOnce) {
  CustomerAI* head = Queued();
  CustomerAI* behind = Queued();
  // What the counter does once it has scanned the head's last item.
  head->ResetShoppedList();
  // The switch is made by hand with an empty product list, which spares the test the scanning.
  States(head).SwitchState(States(head).PaymentState);

  const auto& pay = States(head).PaymentState;
  EXPECT_TRUE(head->anim->GetBool(CustomerAI::kPaying));
  // ASSERT, because the next line dereferences the item.
  ASSERT_TRUE(pay.paymentItem);
  EXPECT_TRUE(pay.paymentItem->activeSelf());
  // Card or cash may be chosen, so the test counts the active objects and does not name one.
  int shown = 0;
  for (const auto& item : head->paymentItems) shown += item->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  // The two waits bracket the moment: nothing is offered after 1.0 s, but it is after 1.2 s.
  Seconds(1.0f);
  EXPECT_FALSE(pay.paymentOffered);
  Seconds(0.2f);
  EXPECT_TRUE(pay.paymentOffered);
  // Either flag will do, since by now the chat may be pending or already under way.
  EXPECT_TRUE(pay.chat.firstOnCounter || pay.chat.chatActivated);
  EXPECT_TRUE(In(behind, States(behind).CheckoutWaitState));

  game::EventsManager::DoFireOnPaymentComplete();
  EXPECT_TRUE(In(head, States(head).walkState));
  EXPECT_EQ(counter->Head(), behind);
}

TEST_F(Queue, ACustomerGivingUpItsPlaceLetsThoseBehindMoveUp) {
  CustomerAI* first = Queued();
  CustomerAI* second = Queued();
  CustomerAI* third = Queued();

  // Leaves from the middle: the first customer keeps place 0, the third moves from place 2 to
  // place 1, and the counts drop from 3 to 2. No frame is stepped before the checks.
  second->LeaveShop();

  EXPECT_TRUE(In(second, States(second).walkState));
  EXPECT_FALSE(second->isInLine);
  EXPECT_FALSE(second->shopDataAssigned);
  EXPECT_TRUE(second->shoppedProducts.empty());
  EXPECT_EQ(DB::CustomersInShop, 2);
  EXPECT_EQ(counter->cusStandPointsCount, 2);
  ASSERT_EQ(counter->waitingCustomers.size(), 2u);
  EXPECT_EQ(PlaceOf(first), 0u);
  EXPECT_EQ(PlaceOf(third), 1u);
  EXPECT_TRUE(counter->customerSet) << "the head was not the one who left";
}

TEST_F(Queue, HeldUpOnTheWayToItsPlaceACustomerKeepsItOrLeavesIfItCannotBeReached) {
  // Set up by hand and not with Queued(), which would return only after the customer had arrived.
  CustomerAI* held = AddCustomer({-3, 0, -2});
  held->shopDataAssigned = true;
  States(held).SwitchState(States(held).GoToCounterState);
  // By this state the customer has been given its place, so what follows is about keeping it.
  ASSERT_TRUE(StepUntil([&] { return In(held, States(held).GoToCounterLineState); }, 5));
  held->agent->SetSpeed(0);  // rooted to the spot, as in a jam
  // Three seconds past the limit. Unlike a stalled walk to a stand, this one ends in waiting,
  // because the customer already has a place in the queue.
  Seconds(CustomerAI::kGiveUpSeconds + 3);
  EXPECT_TRUE(In(held, States(held).CheckoutWaitState)) << "waits where it stands";
  EXPECT_TRUE(held->isInLine);
  EXPECT_EQ(counter->cusStandPointsCount, 1);
  EXPECT_EQ(DB::CustomersInShop, 1);

  // The next place lies beyond the floor.
  counter->customerStandPoints[1]->transform().SetPosition({-9, 0, 30});
  // The held customer has place 0, so this one is given place 1, now at z 30 while the floor ends
  // at 20.
  CustomerAI* lost = AddCustomer({-3, 0, -2});
  lost->shopDataAssigned = true;
  States(lost).SwitchState(States(lost).GoToCounterState);
  ASSERT_TRUE(StepUntil([&] { return In(lost, States(lost).walkState); }, 5));
  EXPECT_FALSE(lost->isInLine);
  // The lost customer's place was given back, so only the held one still counts.
  EXPECT_EQ(counter->cusStandPointsCount, 1);
  EXPECT_EQ(counter->waitingCustomers.size(), 1u);
  EXPECT_EQ(DB::CustomersInShop, 1);
}

// The bubble works on its own, so a plain world without the shop is enough.
class Bubble : public testing_support::TestWorld {};

TEST_F(Bubble, ChatLinesAndThoughtTexts) {
  engine::GameObject* bubble = world().CreateObject("Bubble");
  auto* thought = bubble->AddComponent<game::AiThought>();
  thought->chatText = world().CreateObject("Chat")->AddComponent<engine::WorldText>();
  thought->thoughtText = world().CreateObject("Thought")->AddComponent<engine::WorldText>();
  thought->chatTexts = customer_fixtures::Texts({{1, "a"}, {2, "b"}, {3, "c"}, {4, "dirty"}});
  // Equal to the number of lines, which makes number 4, "dirty", the last line.
  thought->chatSentences = 4;

  // Without dirt every line is as likely; with dirt the last line comes up far more often.
  class Dirt : public engine::Component {
   public:
    bool dirty = false;
    bool IsDirty() { return dirty; }
  };
  auto* dirt = world().CreateObject("Dirt")->AddComponent<Dirt>();
  // The event outlives this test, so the same object and method are removed again further down.
  game::EventsManager::IsThereAnyTrashDirt.Add(dirt, &Dirt::IsDirty);
  // Share of the last line in 900 draws.
  auto lastShare = [&] {
    int last = 0;
    for (int i = 0; i < 900; ++i) {
      thought->SetChat();
      last += thought->chatText->text() == "dirty" ? 1 : 0;
    }
    return last / 900.0f;
  };
  // A fixed seed makes the shares the same on each run. For 900 draws the standard deviation is
  // about 0.014, so the 0.06 margin is some four times that.
  engine::Random::Seed(7);
  EXPECT_NEAR(lastShare(), 0.25f, 0.06f);
  dirt->dirty = true;
  // With dirt the last line is taken two times in three; the remaining third is an even draw that
  // hits it one time in four. Together that is 0.67 + 0.08 = 0.75.
  EXPECT_NEAR(lastShare(), 2.0f / 3 + 1.0f / 3 * 0.25f, 0.06f);
  game::EventsManager::IsThereAnyTrashDirt.Remove(dirt, &Dirt::IsDirty);

  // Without a thought table the previous thought shows again.
  thought->SetThought("Dress", 0);
  // Nothing has been shown before, so the text left standing is the empty one.
  EXPECT_EQ(thought->thoughtText->text(), "");
  thought->thoughtTexts = customer_fixtures::Texts({{0, "is not here"}});
  thought->SetThought("Dress", 0);
  EXPECT_EQ(thought->thoughtText->text(), "Dress is not here");
  thought->thoughtTexts.reset();
  // Product and number both differ from the last call, yet the text must stay as it was.
  thought->SetThought("Shirt", 1);
  EXPECT_EQ(thought->thoughtText->text(), "Dress is not here");
}

}  // namespace
