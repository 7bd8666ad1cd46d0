/*
 * Records trigger callbacks as strings and compares them, in order, with the expected list.
 * `TriggerLog` sits on zones and visitors alike and appends to the shared `g_events`; a test
 * changes the scene, steps, and drains the list with `Take`, so the next check sees only what
 * happened since. Enter and stay come out of a step, while switching an object or collider off
 * sends its exits at once.
 */
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

// Logs "<object>:<Enter|Stay|Exit>:<other object>".
class TriggerLog : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Log("Enter", other); }
  void OnTriggerStay(Collider& other) override { Log("Stay", other); }
  void OnTriggerExit(Collider& other) override { Log("Exit", other); }

 private:
  void Log(const char* what, Collider& other) {
    g_events.push_back(gameObject().name + ":" + what + ":" + other.gameObject().name);
  }
};

class Triggers : public testing_support::PhysicsFixture {
 protected:
  // The list outlives a single test, so leftovers from the one before are dropped here.
  Triggers() { g_events.clear(); }
  GameObject* Trigger(const std::string& name, Vec3 position, Vec3 size = {2, 2, 2}) {
    GameObject* o = Box(name, position, size);
    o->GetComponent<Collider>()->SetTrigger(true);
    o->AddComponent<TriggerLog>();
    return o;
  }
  // Has no Rigidbody: a plain fixed collider is enough to set off a trigger.
  GameObject* Visitor(const std::string& name, Vec3 position) {
    GameObject* o = Ball(name, position, 0.25f);
    o->AddComponent<TriggerLog>();
    return o;
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(g_events);
    return out;
  }
  using Events = std::vector<std::string>;
};

TEST_F(Triggers, EnterStayExitOncePerStepOnBothObjects) {
  Trigger("Zone", {0, 1, 0});
  GameObject* ball = Visitor("Ball", {5, 1, 0});
  Steps(1);
  EXPECT_EQ(Take(), Events{});
  ball->transform().SetPosition({0.5f, 1, 0});
  Steps(1);
  EXPECT_EQ(Take(), (Events{"Zone:Enter:Ball", "Ball:Enter:Zone"}));
  Steps(2);
  EXPECT_EQ(Take(), (Events{"Zone:Stay:Ball", "Ball:Stay:Zone", "Zone:Stay:Ball", "Ball:Stay:Zone"}));
  ball->transform().SetPosition({5, 1, 0});
  // The second step adds nothing, since a contact ends only once.
  Steps(2);
  EXPECT_EQ(Take(), (Events{"Zone:Exit:Ball", "Ball:Exit:Zone"}));
}

TEST_F(Triggers, LeavingTheWorldInsideEndsTheContact) {
  Trigger("Zone", {0, 1, 0});
  GameObject* ball = Visitor("Ball", {0, 1, 0});
  Steps(1);
  Take();

  ball->SetActive(false);  // the ball's own components are off: only the trigger hears of it
  // Read before any step: SetActive itself sent the exit, and the step below must not repeat it.
  EXPECT_EQ(Take(), Events{"Zone:Exit:Ball"});
  Steps(1);
  EXPECT_EQ(Take(), Events{});
  ball->SetActive(true);
  Steps(1);
  EXPECT_EQ(Take(), (Events{"Zone:Enter:Ball", "Ball:Enter:Zone"}));

  ball->GetComponent<Collider>()->SetEnabled(false);  // the object stays active and hears it too
  EXPECT_EQ(Take(), (Events{"Zone:Exit:Ball", "Ball:Exit:Zone"}));
  ball->GetComponent<Collider>()->SetEnabled(true);
  Steps(1);
  Take();

  Destroy(ball);  // at the end of the frame, after this frame's physics step
  Steps(1);
  EXPECT_EQ(Take(), (Events{"Zone:Stay:Ball", "Ball:Stay:Zone", "Zone:Exit:Ball"}));
}

TEST_F(Triggers, HidingTheTriggerTellsWhatWasInside) {
  GameObject* zone = Trigger("Zone", {0, 1, 0});
  Visitor("Ball", {0, 1, 0});
  Steps(1);
  Take();
  zone->SetActive(false);
  EXPECT_EQ(Take(), Events{"Ball:Exit:Zone"});
  zone->SetActive(true);
  Steps(1);
  EXPECT_EQ(Take(), (Events{"Zone:Enter:Ball", "Ball:Enter:Zone"}));
}

TEST_F(Triggers, EventsComeInIdOrder) {
  Trigger("ZoneA", {0, 1, 0});
  Trigger("ZoneB", {0.5f, 1, 0});
  Visitor("Ball1", {0.2f, 1, 0});
  Visitor("Ball2", {0.3f, 1, 0});
  Steps(1);
  // Ordered by trigger, then by visitor, with the trigger told before the visitor. The two zones
  // also overlap each other, as do the two balls, and neither pair gives events.
  EXPECT_EQ(Take(),
            (Events{"ZoneA:Enter:Ball1", "Ball1:Enter:ZoneA", "ZoneA:Enter:Ball2", "Ball2:Enter:ZoneA",
                    "ZoneB:Enter:Ball1", "Ball1:Enter:ZoneB", "ZoneB:Enter:Ball2", "Ball2:Enter:ZoneB"}));
}

TEST_F(Triggers, IgnoresOtherTriggersItsOwnHierarchyAndTouches) {
  GameObject* zone = Trigger("Zone", {0, 1, 0});
  // Spans z from 0.5 to 2.5, so it truly overlaps the zone, which ends at z = 1.
  Trigger("Overlapping", {0, 1, 1.5f});
  GameObject* child = Box("Child", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
  child->transform().SetParent(&zone->transform());
  Box("Touching", {1.5f, 1, 0}, {1, 1, 1})->AddComponent<TriggerLog>();  // face on the zone's face
  Steps(2);
  EXPECT_EQ(Take(), Events{});
}

TEST_F(Triggers, HandlerThatDisablesAColliderStopsItsPendingEvents) {
  // The first zone's handler switches the ball off: its other pending enter never goes out.
  class Disabler : public Component {
   public:
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
  };
  // `Trigger` adds the log first, so ZoneA's enter is recorded before Disabler runs. The ball
  // still hears that enter, then both sides get the exit; ZoneB, never told of an enter, gets no
  // exit either.
  Trigger("ZoneA", {0, 1, 0})->AddComponent<Disabler>();
  Trigger("ZoneB", {0.5f, 1, 0});
  Visitor("Ball", {0.2f, 1, 0});
  Steps(2);
  EXPECT_EQ(Take(), (Events{"ZoneA:Enter:Ball", "Ball:Enter:ZoneA", "ZoneA:Exit:Ball", "Ball:Exit:ZoneA"}));
}

TEST_F(Triggers, FallingBodyPassesThrough) {
  Floor();
  Trigger("Bin", {0, 2, 0}, {2, 1, 2});
  GameObject* box = Visitor("Box", {0, 4, 0});
  box->AddComponent<Rigidbody>();
  Steps(100);
  auto events = Take();
  // The number of stays depends on the fall speed, so only the first event and the exit are
  // checked. Four is one enter pair plus one exit pair, and the guard keeps the indexes below
  // valid.
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[0], "Bin:Enter:Box");
  EXPECT_EQ(events[events.size() - 2], "Bin:Exit:Box");
  // The visitor is a ball of radius 0.25, so it rests at y = 0.25, below the bin's bottom at 1.5:
  // the trigger didn't hold it up.
  EXPECT_LT(box->transform().position().y, 0.3f);
}

}  // namespace
