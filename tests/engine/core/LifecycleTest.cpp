/*
 * Checks the order in which component hooks run, and how activation, destruction and reparenting
 * affect objects. Recorder components append each hook to one global log, which tests compare with
 * an expected sequence. The parameterised cases share a single test body: clear the log, run the
 * case's action, step some frames, compare. Awake and OnEnable run as soon as an object is active,
 * Start waits for the next frame, and destruction waits for the frame's end.
 */
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Shared by all recorders, so the order across objects is visible; it must be cleared before each
// test that compares it whole.
std::vector<std::string> g_log;

// Records every hook as "<name>.<hook>".
class Recorder : public Component {
 public:
  // The id comes in through the constructor because Awake can run inside AddComponent, before the
  // caller could set it.
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { g_log.push_back(id_ + ".Awake"); }
  void OnEnable() override { g_log.push_back(id_ + ".OnEnable"); }
  void Start() override { g_log.push_back(id_ + ".Start"); }
  void Update() override {
    g_log.push_back(id_ + ".Update");
    // Runs after the Update entry is logged, so whatever the callback causes appears behind it.
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { g_log.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(id_ + ".OnDestroy"); }
  std::function<void(Recorder&)> onUpdate;

 private:
  std::string id_;
};

// Never ticked: overrides no update hook.
class Idle : public Component {};

class Lifecycle : public testing_support::TestWorld {
 protected:
  Lifecycle() { g_log.clear(); }
};

// One scenario. Hooks that fire while act runs count towards expected too, since the log is
// cleared before act and not after it. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct LifecycleCase {
  const char* name;
  std::function<void(World&)> act;  // runs before the recorded frames
  int frames;
  std::vector<std::string> expected;
};

// GoogleTest finds this by argument lookup and prints the name in failures instead of the struct's
// raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public testing_support::TestWorld,
                       public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInOrder) {
  g_log.clear();
  GetParam().act(world());
  StepFrames(GetParam().frames);
  EXPECT_EQ(g_log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleOrder,
    ::testing::Values(LifecycleCase{"CreatedActive",
                                    [](World& w) { w.CreateObject("a")->AddComponent<Recorder>("a"); },
                                    2,
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}},
                      LifecycleCase{"CreatedUnderInactiveParentWakesOnActivation",
                                    [](World& w) {
                                      GameObject* parent = w.CreateObject("p");
                                      // Must come before the child is created; under an active
                                      // parent the child would wake inside AddComponent, ahead of
                                      // the "activate" mark.
                                      parent->SetActive(false);
                                      w.CreateObject("c", &parent->transform())->AddComponent<Recorder>("c");
                                      g_log.push_back("activate");
                                      parent->SetActive(true);
                                    },
                                    1,
                                    {"activate", "c.Awake", "c.OnEnable", "c.Start", "c.Update"}},
                      LifecycleCase{"DisabledComponentAwakesButDoesNotStart",
                                    [](World& w) {
                                      auto* r = w.CreateObject("a")->AddComponent<Recorder>("a");
                                      // Awake and OnEnable have already run inside AddComponent,
                                      // so disabling logs only OnDisable, and Start stays away in
                                      // both frames.
                                      r->SetEnabled(false);
                                    },
                                    2,
                                    {"a.Awake", "a.OnEnable", "a.OnDisable"}},
                      LifecycleCase{"CreatedDuringUpdateStartsNextFrame",
                                    [](World& w) {
                                      auto* r = w.CreateObject("a")->AddComponent<Recorder>("a");
                                      r->onUpdate = [&w](Recorder& self) {
                                        // The new object wakes at once, inside a's Update, but its
                                        // Start waits for the next frame, where it runs ahead of
                                        // a's Update.
                                        w.CreateObject("b")->AddComponent<Recorder>("b");
                                        // Dropped after the first call, so the second frame does
                                        // not create another b.
                                        self.onUpdate = nullptr;
                                      };
                                    },
                                    2,
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable",
                                     "b.Start", "a.Update", "b.Update"}},
                      LifecycleCase{"DisableInsideUpdateStopsTicking",
                                    [](World& w) {
                                      auto* r = w.CreateObject("a")->AddComponent<Recorder>("a");
                                      r->onUpdate = [](Recorder& self) {
                                        // OnDisable runs inside this call, and the two remaining
                                        // frames log nothing more.
                                        self.gameObject().SetActive(false);
                                      };
                                    },
                                    3,
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable"}},
                      LifecycleCase{"DestroyIsDeferredToTheFrameEnd",
                                    [](World& w) {
                                      GameObject* a = w.CreateObject("a");
                                      a->AddComponent<Recorder>("a")->onUpdate = [&w](Recorder& self) {
                                        // Only marks the object: the line after it still runs, and
                                        // the child c still gets its Update in this frame. At the
                                        // frame's end both are disabled first, and then both are
                                        // destroyed.
                                        w.Destroy(&self.gameObject());
                                        g_log.push_back("after-destroy-call");
                                      };
                                      w.CreateObject("c", &a->transform())->AddComponent<Recorder>("c");
                                    },
                                    2,
                                    {"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable", "a.Start", "c.Start",
                                     "a.Update", "after-destroy-call", "c.Update", "a.OnDisable",
                                     "c.OnDisable", "a.OnDestroy", "c.OnDestroy"}},
                      LifecycleCase{"ReactivationEnablesAgainButStartsOnce",
                                    [](World& w) {
                                      GameObject* a = w.CreateObject("a");
                                      a->AddComponent<Recorder>("a");
                                      // Uses up Start and the first Update before the switch, so
                                      // the recorded frame can show that neither Awake nor Start
                                      // runs again.
                                      w.Step(1.0f / 60);
                                      a->SetActive(false);
                                      a->SetActive(true);
                                    },
                                    1,
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable",
                                     "a.OnEnable", "a.Update"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, TemplatesActivateTheirWholeTreeAfterBuilding) {
  Resources::Register("Test/Rack", [](GameObject& root) {
    root.AddComponent<Recorder>("root");
    // The builder is given only the root, so it reaches the world through Current().
    GameObject* child = World::Current().CreateObject("Point", &root.transform());
    child->AddComponent<Recorder>("child");
    // Logged before any Awake, which shows that hooks are held back until the whole tree is built.
    g_log.push_back("built");
  });
  GameObject* copy = Instantiate(Resources::Load("Test/Rack"));
  ASSERT_NE(copy, nullptr);
  // The copy is named after the last part of the template's path.
  EXPECT_EQ(copy->name, "Rack");
  EXPECT_EQ(g_log, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "child.Awake",
                                             "child.OnEnable"}));
  // A missing template loads as null, and Instantiate passes that null on.
  EXPECT_EQ(Instantiate(Resources::Load("Test/Missing")), nullptr);
  EXPECT_EQ(Resources::Load("Test/Missing"), nullptr);
  // Templates are registered through static calls, so this one is removed here to keep it from
  // later tests.
  Resources::Unregister("Test/Rack");
}

TEST_F(Lifecycle, OnlyOverridingComponentsAreTicked) {
  GameObject* a = world().CreateObject("a");
  a->AddComponent<Idle>();
  a->AddComponent<Recorder>("r");
  StepFrames(1);
  EXPECT_EQ(g_log.back(), "r.Update");
}

TEST_F(Lifecycle, HandlesReadNullOnceTheTargetIsDestroyed) {
  GameObject* a = world().CreateObject("a");
  Handle<GameObject> object(a);
  Handle<Recorder> component(a->AddComponent<Recorder>("a"));
  world().Destroy(a);
  EXPECT_TRUE(object) << "still there until the frame ends";
  StepFrames(1);
  EXPECT_FALSE(object);
  EXPECT_EQ(component.get(), nullptr);
  EXPECT_EQ(Handle<GameObject>(nullptr).get(), nullptr);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
  GameObject* a = world().CreateObject("a");
  Handle<Recorder> r(a->AddComponent<Recorder>("a"));
  // Given a component, Destroy removes just that component, again at the frame's end; the object
  // can still be found by name.
  world().Destroy(r.get());
  StepFrames(1);
  EXPECT_FALSE(r);
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(world().Find("a"), a);
}

TEST_F(Lifecycle, ParentChangesKeepOrResetTheWorldPose) {
  GameObject* parent = world().CreateObject("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(Quat::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* child = world().CreateObject("c");
  child->transform().SetPosition({1, 2, 3});

  // With true the world pose is kept, so the local values are recomputed: under a parent scaled by
  // 2 the child's local scale becomes 0.5, and its world scale still reads 1.
  child->transform().SetParent(&parent->transform(), true);
  Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  EXPECT_NEAR(child->transform().lossyScale().x, 1, 1e-5);

  // Detaching with the pose kept makes the local position (1,2,3) again. Attaching with false then
  // keeps those local numbers and lets the world pose change.
  child->transform().SetParent(nullptr, true);
  child->transform().SetParent(&parent->transform(), false);
  Vec3 local = child->transform().localPosition();
  EXPECT_NEAR(local.x, 1, 1e-4);
  EXPECT_NEAR(local.z, 3, 1e-4);
  // (1,2,3) turned 90 degrees about Y, doubled, moved by (10,0,0).
  p = child->transform().position();
  // The turn takes (1,2,3) to (3,2,-1), doubling gives (6,4,-2), and the parent's offset makes it
  // (16,4,-2).
  EXPECT_NEAR(p.x, 10 + 6, 1e-4);
  EXPECT_NEAR(p.y, 4, 1e-4);
  EXPECT_NEAR(p.z, -2, 1e-4);
  EXPECT_EQ(parent->transform().Find("c"), &child->transform());
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
  GameObject* hidden = world().CreateObject("hidden");
  hidden->SetActive(false);
  GameObject* a = world().CreateObject("a");
  a->AddComponent<Recorder>("a");
  // Drops the Awake and OnEnable entries from creation, so what is left comes from the reparenting
  // alone.
  g_log.clear();
  a->transform().SetParent(&hidden->transform());
  EXPECT_FALSE(a->activeInHierarchy());
  // The object's own flag is untouched; only the state derived from its parents turned off.
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnDisable"}));
}

}  // namespace
