/*
 * Checks the subscription lists the hub is built on: an event calls its handlers in the order they
 * were added, and a query also returns an answer. A handler is a target object together with one
 * of its methods. Most tests let small listeners write into one journal and compare all of it, so
 * a wrong order and an extra call both show. The harder cases are handlers that add, remove or
 * raise on the very event that is calling them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

using engine::Event;
using engine::Query;

// Writes "<name><value>" into a shared journal, so the order across listeners is visible.
struct Listener {
  std::string name;
  std::vector<std::string>* journal;
  void OnValue(int v) { journal->push_back(name + std::to_string(v)); }
  void OnOther(int v) { journal->push_back(name + "other" + std::to_string(v)); }
};

// Several answerers count through the same pointer, so a test sees how many were asked and not
// only whose answer came back.
struct Answerer {
  int answer;
  int* asked;
  int Answer() {
    ++*asked;
    return answer;
  }
  // Const, so that it can be subscribed on a const target.
  bool Yes() const { return true; }
};

struct Base {
  virtual ~Base() = default;
  virtual void Hook(int v) { last = v; }
  int last = 0;
};
struct Derived : Base {
  // Ten times the argument tells the override from the base method: 3 leaves 30 here and 3 there.
  void Hook(int v) override { last = v * 10; }
};

class Events : public ::testing::Test {
 protected:
  std::vector<std::string> journal;
  Listener a{"a", &journal}, b{"b", &journal}, c{"c", &journal};
  Event<int> event;
};

TEST_F(Events, RaiseCallsEveryHandlerInSubscriptionOrderWithTheSameArguments) {
  event.Raise(1);  // nobody listens: nothing happens
  // Adding b before a keeps the order of subscription from being mistaken for the order of names.
  event.Add(&b, &Listener::OnValue);
  event.Add(&a, &Listener::OnValue);
  event.Add(&c, &Listener::OnValue);
  event.Raise(7);
  EXPECT_EQ(journal, (std::vector<std::string>{"b7", "a7", "c7"}));
}

TEST_F(Events, AFreshlyMadeIdenticalHandlerRemovesTheSubscribedOne) {
  event.Add(&a, &Listener::OnValue);
  event.Add(&a, &Listener::OnOther);  // same target, other method
  event.Add(&b, &Listener::OnValue);  // same method, other target
  // A match needs both the target and the method. c was never added, and removing a's OnValue
  // leaves a's OnOther and b's OnValue in place.
  EXPECT_FALSE(event.Remove(&c, &Listener::OnValue));
  EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));
  EXPECT_FALSE(event.Remove(&a, &Listener::OnValue));
  event.Raise(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"aother1", "b1"}));
  EXPECT_EQ(event.HandlerCount(), 2);
}

TEST_F(Events, AHandlerAddedTwiceRunsTwiceAndRemoveTakesOutItsLatestOccurrence) {
  event.Add(&a, &Listener::OnValue);
  event.Add(&b, &Listener::OnValue);
  event.Add(&a, &Listener::OnValue);
  event.Raise(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1", "a1"}));
  journal.clear();
  // Taking out the latest a leaves a, b; taking out the first would leave b, a.
  event.Remove(&a, &Listener::OnValue);
  event.Raise(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a2", "b2"}));
}

TEST_F(Events, VirtualAndInheritedMethodsDispatchOnTheTarget) {
  Derived derived;
  Event<int> hook;
  hook.Add(&derived, &Base::Hook);
  hook.Raise(3);
  EXPECT_EQ(derived.last, 30);
  // The target is given as a Base pointer here and was a Derived pointer when added, yet the two
  // must count as the same handler.
  EXPECT_TRUE(hook.Remove(static_cast<Base*>(&derived), &Base::Hook));
  EXPECT_EQ(hook.HandlerCount(), 0);
}

// Handlers that change the subscriptions of the event they are called from.
struct Meddler {
  Event<int>* event;
  // May be null in tests that use neither AddOther nor RemoveOther.
  Listener* other;
  std::vector<std::string>* journal;
  void AddOther(int) { event->Add(other, &Listener::OnValue); }
  void RemoveOther(int) { event->Remove(other, &Listener::OnValue); }
  void RemoveSelf(int) {
    journal->push_back("self");
    event->Remove(this, &Meddler::RemoveSelf);
  }
  void RaiseAgain(int v) {
    journal->push_back("outer" + std::to_string(v));
    // The value falls by one at each level and nothing is raised at 0, so the nesting ends.
    if (v > 0) event->Raise(v - 1);
  }
};

TEST_F(Events, SubscriptionChangesDuringARaiseTakeEffectFromTheNextRaise) {
  Meddler adder{&event, &b, &journal};
  event.Add(&adder, &Meddler::AddOther);
  event.Raise(1);
  EXPECT_TRUE(journal.empty());  // added during the raise: not called by it
  // The adder has to go first, or the next raise would subscribe b a second time.
  event.Remove(&adder, &Meddler::AddOther);
  event.Raise(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"b2"}));

  journal.clear();
  // A separate event keeps b, which is still subscribed to the first one, out of this half.
  Event<int> other;
  Meddler remover{&other, &c, &journal};
  other.Add(&remover, &Meddler::RemoveOther);
  other.Add(&c, &Listener::OnValue);
  other.Raise(3);  // the raise under way still calls c...
  other.Raise(4);  // ...the next one does not
  EXPECT_EQ(journal, (std::vector<std::string>{"c3"}));
}

TEST_F(Events, AHandlerMayRemoveItselfWhileBeingCalled) {
  Meddler self{&event, nullptr, &journal};
  event.Add(&self, &Meddler::RemoveSelf);
  event.Add(&a, &Listener::OnValue);
  // The first handler drops out while the list is being walked. Walking a list edited in place
  // could skip the one that moved into its position, so a1 in the journal matters.
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"self", "a1", "a2"}));
  EXPECT_EQ(event.HandlerCount(), 1);
}

TEST_F(Events, ANestedRaiseRunsInsideTheOuterOne) {
  Meddler nester{&event, nullptr, &journal};
  event.Add(&nester, &Meddler::RaiseAgain);
  event.Add(&a, &Listener::OnValue);
  // The nester writes outer1 and raises 0 before a has its turn. That inner raise runs through
  // both handlers, giving outer0 and a0, and only then does the outer raise reach a with 1.
  event.Raise(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"outer1", "outer0", "a0", "a1"}));
}

TEST_F(Events, ReferenceArgumentsReachTheHandlerWithoutACopy) {
  struct Reader {
    const std::vector<int>* seen = nullptr;
    void Read(const std::vector<int>& list) { seen = &list; }
  } reader;
  Event<const std::vector<int>&> lists;
  lists.Add(&reader, &Reader::Read);
  std::vector<int> list{1, 2, 3};
  lists.Raise(list);
  // The addresses are compared, because equal contents would not rule out a copy.
  EXPECT_EQ(reader.seen, &list);
}

TEST(Queries, AnswerWithTheLastSubscribedHandlerAfterAskingEveryOne) {
  int asked = 0;
  Answerer first{1, &asked}, second{2, &asked};
  Query<int()> query;
  query.Add(&first, &Answerer::Answer);
  query.Add(&second, &Answerer::Answer);
  // Both answerers run though only the last answer is returned, so whatever the earlier ones do
  // besides answering still happens.
  EXPECT_EQ(query.Raise(), 2);
  EXPECT_EQ(asked, 2);
  query.Remove(&second, &Answerer::Answer);
  EXPECT_EQ(query.Raise(), 1);
}

// With no answerer the result is null, false or an empty list, depending on the return type, so a
// caller cannot tell an answer of false from no answer at all.
TEST(Queries, WithNobodyAnsweringYieldTheEmptyValue) {
  Query<Answerer*()> pointer;
  Query<bool()> yesNo;
  Query<std::vector<int>()> list;
  EXPECT_EQ(pointer.Raise(), nullptr);
  EXPECT_FALSE(yesNo.Raise());
  EXPECT_TRUE(list.Raise().empty());
  int asked = 0;
  const Answerer constant{0, &asked};
  yesNo.Add(&constant, &Answerer::Yes);
  EXPECT_TRUE(yesNo.Raise());
  EXPECT_TRUE(yesNo.Remove(&constant, &Answerer::Yes));
  EXPECT_FALSE(yesNo.Raise());
}

}  // namespace
