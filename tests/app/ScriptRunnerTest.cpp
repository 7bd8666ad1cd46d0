/*
 * Plays whole scripts against the simulated shop and checks three things: the counts in the
 * result, the report on the run, and the exact text written about failures. The simpler tests hand
 * their text to Run, which parses it and lets sim::RunScript open a session from the fixture's
 * options. Tests that must arrange the World first open a session themselves and play pieces of
 * script through a ScriptPlayback. Both ways write to the same stream, which keeps growing through
 * a test, so a search of the output covers everything played so far.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/shop-sim/ScriptRunner.h"
#include "app/shop-sim/SimSession.h"
#include "content/scenes/Scenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/checkout/CheckoutItem.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"

namespace {

// Has no World of its own: the options are kept here so that a test can change them before a
// session is opened.
class ScriptRunner : public ::testing::Test {
 protected:
  ScriptRunner() {
    // A directory for each process and test, since runs store values on disk and must not read
    // those of another run.
    options_.dataDir = std::filesystem::temp_directory_path() /
                       ("script-test-" + std::to_string(::getpid()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left, so a check for a missing
    // value starts from an empty store.
    std::filesystem::remove_all(options_.dataDir);
    std::filesystem::create_directories(options_.dataDir);
  }
  ~ScriptRunner() override { std::filesystem::remove_all(options_.dataDir); }

  // A parse error fails the test but does not stop it; the script is returned as the parser left
  // it.
  sim::Script Parse(const std::string& text) {
    sim::Script script;
    std::vector<std::string> errors;
    EXPECT_TRUE(sim::ParseScript(text, "t.play", script, errors)) << (errors.empty() ? "" : errors[0]);
    return script;
  }
  sim::ScriptResult Run(const std::string& text) {
    std::string error;
    auto result = sim::RunScript(Parse(text), options_, out_, error);
    EXPECT_TRUE(result) << error;
    // A run that could not start gives an empty result, so the caller can go on reading its fields
    // after the failure is recorded.
    return result ? *result : sim::ScriptResult{};
  }
  std::string Output() const { return out_.str(); }

  sim::SimOptions options_;
  std::ostringstream out_;
};

TEST_F(ScriptRunner, PassingScriptRunsEveryCommandQuietly) {
  auto result = Run(R"(load-scene Menu
expect-scene Menu
expect-active MenuCanvas/LanguagePanel true
tap MenuCanvas/LanguagePanel/Box/OkBtn
expect-text MenuCanvas/PlayBtn Play
expect-active MenuCanvas/ConfirmPanel false
tap MenuCanvas/NewGameBtn
expect-active MenuCanvas/ConfirmPanel true
expect-text MenuCanvas/ConfirmPanel/Box/Question "Start a new game? Your shop and its progress will be lost."
tap MenuCanvas/ConfirmPanel/Box/NoBtn
expect-active MenuCanvas/ConfirmPanel false
expect-count Canvas 1
expect-count Button 28
set-int Total_Customer 7
expect-int Total_Customer 7
set-float CashCurrency 12.345
expect-float CashCurrency 12.35
set-string WriteText "店 Shop"
expect-string WriteText "店 Shop"
expect-unset NeverWritten
wait 0.5
frames 3
)");
  EXPECT_EQ(result.failures, 0) << Output();
  // Only the expect lines count as checks. The other nine commands are one scene load, three taps,
  // three stored values, the wait and the frames.
  EXPECT_EQ(result.checks, 13);
  EXPECT_EQ(result.commandsRun, 22);
  EXPECT_FALSE(result.stopped);
  // Passing commands print nothing, so any output at all would mean trouble.
  EXPECT_EQ(Output(), "");
  // The values went to the run's store, which the report reads.
  EXPECT_FLOAT_EQ(result.report.cashEnd, 12.345f);
  // Half a second at 60 frames a second makes the 30; the total is 42.
  EXPECT_EQ(result.report.frames, 3u + 3 * 2 + 30 + 3);  // start, three taps of two frames, wait, frames
}

TEST_F(ScriptRunner, FailedChecksSayWhatWasExpectedAndFoundAndTheRunGoesOn) {
  // No scene is loaded by the script, so the run is in the gameplay scene where it starts, as the
  // failed check for Menu shows.
  auto result = Run(R"(set-int Key 4
expect-int Key 3
expect-float Key 4
expect-string Missing "x"
expect-text GenericCanvas/EndDayBtn "Close Day"
expect-active GenericCanvas/EndDayBtn true
expect-active No/Such/Thing false
expect-count Canvas 99
expect-scene Menu
expect-customer-state Customer_1 C_ShoppingState
expect-unset Key
expect-int Key 4
)");
  // All the checks but the last fail. A failed check, unlike a failed action, lets the script
  // continue, so each one is reported.
  EXPECT_EQ(result.failures, 10);
  EXPECT_EQ(result.checks, 11);
  EXPECT_FALSE(result.stopped);
  const std::string out = Output();
  // Types are part of the comparison: a stored int 4 does not satisfy a check for the float 4. An
  // object that does not exist does not pass as inactive either, so a mistyped path cannot make
  // such a check succeed.
  for (const char* expected : {
           "t.play:2: FAILED expect-int Key 3\n    expected 3, found 4\n",
           "t.play:3: FAILED expect-float Key 4\n    expected 4.00, found the int 4\n",
           "t.play:4: FAILED expect-string Missing \"x\"\n    expected \"x\", found no stored value\n",
           "expected \"Close Day\", found \"End Day\"",
           "t.play:6: FAILED expect-active GenericCanvas/EndDayBtn true\n    expected active, found "
           "inactive\n",
           "expected inactive, found no object \"No/Such/Thing\"",
           "expected 99, found ",
           "expected \"Menu\", found \"Gameplay\"",
           "expected C_ShoppingState, found no customer \"Customer_1\"",
           "t.play:11: FAILED expect-unset Key\n    expected no stored value, found the int 4\n",
       })
    EXPECT_NE(out.find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << out;
  // The last line passes and therefore must not be mentioned.
  EXPECT_EQ(out.find("t.play:12"), std::string::npos) << out;
}

TEST_F(ScriptRunner, AFailedActionEndsTheRun) {
  auto result = Run("wait 0.1\ntap GenericCanvas/NoSuchBtn\nexpect-int Never 1\n");
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.failures, 1);
  // The failed tap is counted as run, and the check after it is not.
  EXPECT_EQ(result.commandsRun, 2);
  EXPECT_NE(
      Output().find("t.play:2: FAILED tap GenericCanvas/NoSuchBtn\n    \"GenericCanvas/NoSuchBtn\" does not "
                    "exist or is hidden; the rest of the script did not run\n"),
      std::string::npos)
      << Output();
}

// A script line that parses but cannot be carried out, with a fragment of the message it must
// give.
struct RefusedAction {
  const char* line;
  const char* reason;
};

// The rows are plain printable text, so the line is written as it is.
void PrintTo(const RefusedAction& c, std::ostream* os) { *os << c.line; }

// Joins the fixture with the parameter interface alone. Deriving from TestWithParam instead would
// bring in a second copy of the Test base class.
class ScriptRefusedAction : public ScriptRunner, public ::testing::WithParamInterface<RefusedAction> {};

// What each action says when what it needs is missing from the scene.
TEST_P(ScriptRefusedAction, NamesWhatIsMissing) {
  auto result = Run(GetParam().line);
  // An action that cannot be done always ends its run in this table, whatever kind of action it
  // is.
  EXPECT_TRUE(result.stopped);
  EXPECT_NE(Output().find(GetParam().reason), std::string::npos) << Output();
}

// The scripts run in the gameplay scene, where the end-of-day button exists but is hidden. That is
// why a walk to it finds no active object, and why a repeated tap already fails at its first time.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptRefusedAction,
    ::testing::Values(RefusedAction{"look-at Nowhere", "no active object \"Nowhere\""},
                      RefusedAction{"walk-to GenericCanvas/EndDayBtn", "no active object"},
                      RefusedAction{"press NoSuchControl", "no live control \"NoSuchControl\""},
                      RefusedAction{"hold NoSuchControl 1", "no live control \"NoSuchControl\""},
                      RefusedAction{"release Interact", "\"Interact\" is not held"},
                      RefusedAction{"tap GenericCanvas/EndDayBtn",
                                    "\"GenericCanvas/EndDayBtn\" does not exist or is hidden"},
                      RefusedAction{"tap GenericCanvas/EndDayBtn 3", "is hidden (time 1 of 3)"},
                      RefusedAction{"tap-object Nowhere", "no active object \"Nowhere\""},
                      RefusedAction{"type-card 12", "the card pad (CardPaymentUI) is not open"},
                      RefusedAction{"load-scene Nowhere", "no scene named \"Nowhere\""}));

TEST_F(ScriptRunner, WithChecksOnAnInvariantFailureNamesTheRunningLine) {
  // Has to be set before Run, which passes the options on when the session is opened.
  options_.check = true;
  // Written past the game's own setter, which never stores a negative balance.
  auto result = Run("set-float CashCurrency -5\nframes 2\nset-float CashCurrency 1\nframes 2\n");
  // A broken invariant is counted in the report and not among the script's failures; the commands
  // themselves all passed.
  EXPECT_EQ(result.failures, 0);
  EXPECT_EQ(result.report.invariantFailures, 2);
  EXPECT_NE(Output().find("t.play:2: INVARIANT at frame "), std::string::npos) << Output();
  EXPECT_NE(Output().find(": cash is not a finite amount of 0 or more: -5.00\n"), std::string::npos)
      << Output();
  // By the last line the balance is valid again, so nothing may be reported there.
  EXPECT_EQ(Output().find("t.play:4"), std::string::npos) << Output();
}

TEST_F(ScriptRunner, WithinWaitsForACheckToComeTrue) {
  // The tap on PlayBtn starts a loading screen, so the scene has not changed yet when the next
  // line begins. The second timed check can never pass and has to use up its full half second.
  auto result = Run(R"(load-scene Menu
tap MenuCanvas/LanguagePanel/Box/OkBtn
tap MenuCanvas/PlayBtn
within 5 expect-scene Gameplay
within 0.5 expect-int Never 1
)");
  EXPECT_EQ(result.failures, 1);
  // The quoted line includes the "within" prefix, and the time spent waiting is added to the
  // reason.
  EXPECT_NE(Output().find("t.play:5: FAILED within 0.5 expect-int Never 1\n"
                          "    expected 1, found no stored value after 0.5 s\n"),
            std::string::npos)
      << Output();
  // The scene came after the loading screen's two seconds, not the five allowed.
  EXPECT_LT(result.report.simulatedSeconds, 4.0);
  // About two seconds of loading plus the half second of the check that fails. A result under this
  // would mean that a wait had been cut short.
  EXPECT_GT(result.report.simulatedSeconds, 2.5);
}

TEST_F(ScriptRunner, ATapOnACoveredButtonIsRefused) {
  // NewGameBtn opens the confirmation, which then lies over PlayBtn. The button is still active,
  // so the refusal has to come from where the press lands and not from a test for hidden buttons.
  auto result =
      Run("load-scene Menu\ntap MenuCanvas/LanguagePanel/Box/OkBtn\ntap MenuCanvas/NewGameBtn\ntap "
          "MenuCanvas/PlayBtn\nexpect-scene Menu\n");
  // The tap is an action, so the run ends there and the scene check after it is not reached.
  EXPECT_TRUE(result.stopped);
  // The confirmation's full-screen blocker takes the press.
  EXPECT_NE(Output().find("the tap on \"MenuCanvas/PlayBtn\" reached nothing (it is covered"),
            std::string::npos)
      << Output();
}

TEST_F(ScriptRunner, ATapOnASceneObjectUnderAPanelFailsNamingThePanel) {
  sim::SimSession session;
  std::string error;
  ASSERT_TRUE(session.Open(options_, error)) << error;
  engine::World& world = session.world();
  world.LoadScene(content::kGameplayScene);
  for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60);
  sim::ScriptResult result;
  // One playback serves both texts, so the player is still aiming at the counter when the second
  // one begins.
  sim::ScriptPlayback playback(world, 1.0f / 60, false, out_);
  // The tap target shows only while the counter is aimed at, so this has to succeed before the
  // panel is opened.
  playback.Play(Parse("walk-to Counter/StartPoint 1\naim Counter\n"), result);
  ASSERT_EQ(result.failures, 0) << Output();
  // A panel that is no button: its picture swallows the press all the same.
  engine::GameObject* panel = nullptr;
  // Looks through the World's objects by name; the pointer stays null if none matches, and the
  // ASSERT below catches that.
  world.ForEachObject([&](engine::GameObject& o) {
    if (o.name == "NextDayLoadingPanel") panel = &o;
  });
  ASSERT_TRUE(panel);
  panel->SetActive(true);
  playback.Play(Parse("tap-object Counter/TapTarget\n"), result);
  EXPECT_TRUE(result.stopped);
  // The message gives the target by its own name but the panel by its full path, which tells the
  // script's author exactly what is in the way.
  EXPECT_NE(
      Output().find(
          "the tap on \"TapTarget\" was swallowed by \"UIContainer/GenericCanvas/NextDayLoadingPanel\""),
      std::string::npos)
      << Output();
}

TEST_F(ScriptRunner, CustomerStatesAreNamedByTheirClasses) {
  sim::SimSession session;
  std::string error;
  ASSERT_TRUE(session.Open(options_, error)) << error;
  engine::World& world = session.world();
  // A bare customer in a World where the test has loaded no scene, so its state is only what the
  // test gives it.
  auto* customer = world.CreateObject("Customer_7")->AddComponent<game::CustomerStateManager>();
  world.Step(1.0f / 60);
  sim::ScriptPlayback playback(world, 1.0f / 60, false, out_);
  sim::ScriptResult result;
  // Played before a state is assigned, to show that a customer without one fails the check with a
  // clear reason.
  playback.Play(Parse("expect-customer-state Customer_7 C_WalkState\n"), result);
  // The states are members of the manager itself, so the pointer stays valid for as long as the
  // component does.
  customer->currentState = &customer->CheckoutWaitState;
  playback.Play(Parse("expect-customer-state Customer_7 C_CheckoutWaitState\n"
                      "expect-customer-state Customer_7 C_PaymentState\n"),
                result);
  // The same result is passed to both calls and adds up: one check from the first text and two
  // from the second.
  EXPECT_EQ(result.checks, 3);
  EXPECT_EQ(result.failures, 2);
  EXPECT_NE(Output().find("expected C_WalkState, found no state\n"), std::string::npos) << Output();
  EXPECT_NE(Output().find("t.play:2: FAILED expect-customer-state Customer_7 C_PaymentState\n"
                          "    expected C_PaymentState, found C_CheckoutWaitState\n"),
            std::string::npos)
      << Output();
}

TEST_F(ScriptRunner, CustomersAreNamedByTheirRoles) {
  sim::SimSession session;
  std::string error;
  ASSERT_TRUE(session.Open(options_, error)) << error;
  engine::World& world = session.world();
  auto* counter = world.CreateObject("Counter")->AddComponent<game::CheckoutItem>();
  // Builds a customer with a child named Card, which the script later reaches as "@head/Card". The
  // names given here never appear in the script; a role has to lead to the right object by itself.
  auto customer = [&](const char* name) {
    engine::GameObject* object = world.CreateObject(name);
    world.CreateObject("Card", &object->transform());
    object->AddComponent<game::CustomerAI>();
    return object->AddComponent<game::CustomerStateManager>();
  };
  auto* first = customer("Customer 4");
  auto* second = customer("Customer 9");
  auto* runner = customer("Customer 2");
  world.Step(1.0f / 60);
  // The order is the order of the queue, counted from 0: the first is @head, the second is
  // @queue:1, and @queue:2 is one past the end.
  counter->waitingCustomers = {first->gameObject().GetComponent<game::CustomerAI>(),
                               second->gameObject().GetComponent<game::CustomerAI>()};
  first->currentState = &first->CheckoutWaitState;
  second->currentState = &second->GoToCounterLineState;
  // This one is not in the queue and can be found as @thief only by its state.
  runner->currentState = &runner->ThiefState;
  sim::ScriptPlayback playback(world, 1.0f / 60, false, out_);
  sim::ScriptResult result;
  playback.Play(Parse("expect-customer-state @head C_CheckoutWaitState\n"
                      "expect-customer-state @queue:1 C_GoToCounterLineState\n"
                      "expect-customer-state @thief C_ThiefState\n"
                      "expect-active @head/Card true\n"
                      "expect-active @last-admitted true\n"
                      "expect-active @queue:2 true\n"
                      "expect-active @queue:x true\n"),
                result);
  // The first four lines pass. The others fail for three different reasons: nobody has been
  // admitted, the place is empty, and "x" is not a number.
  EXPECT_EQ(result.failures, 3) << Output();
  for (const char* expected :
       {"t.play:5: FAILED expect-active @last-admitted true\n    expected active, found no "
        "object \"@last-admitted\" (nobody has been let in yet)\n",
        "found no object \"@queue:2\" (nobody is in queue place 2 (2 queueing))",
        "(no customer role \"@queue:x\" (known: @head, @queue:N, @last-admitted, @thief))"})
    EXPECT_NE(Output().find(expected), std::string::npos) << expected << "\nin:\n" << Output();
}

TEST_F(ScriptRunner, SoundChecksLookAtWhatTheLastActionsPlayed) {
  sim::SimSession session;
  std::string error;
  ASSERT_TRUE(session.Open(options_, error)) << error;
  engine::World& world = session.world();
  world.LoadScene(content::kGameplayScene);
  // Past the start, when the truck brings the first box with its sound.
  for (int frame = 0; frame < 300; ++frame) world.Step(1.0f / 60);
  // The samples are all zero, so the clip is silent; the checks go by its name and the volume it
  // was played at.
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "beep";
  clip->samples.assign(441, 0.0f);
  auto* source = world.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
  world.Step(1.0f / 60);
  // Started before the playback exists, so the first checks depend on sounds that were played
  // before the script began.
  source->PlayOneShot(clip, 0.4f);

  sim::ScriptResult result;
  // The checks after the start see the beep, at the volume heard when one is asked; after the
  // next action it is old news.
  sim::ScriptPlayback(world, 1.0f / 60, false, out_)
      .Play(Parse("expect-sound beep\nexpect-sound beep 0.40\nexpect-sound beep 0.8\nframes 1\n"
                  "expect-sound beep\n"),
            result);
  // "frames 1" is an action and not a check, which leaves four of the five lines.
  EXPECT_EQ(result.checks, 4);
  // The wrong volume fails, and so does the last line: the action before it starts a new period in
  // which nothing was played.
  EXPECT_EQ(result.failures, 2);
  EXPECT_NE(Output().find("t.play:3: FAILED expect-sound beep 0.8\n    expected \"beep\" at 0.80, found "),
            std::string::npos)
      << Output();
  // The reason lists the sound with its real volume, so a wrong volume can be told from a missing
  // sound.
  EXPECT_NE(Output().find("\"beep\" at 0.40"), std::string::npos) << Output();
  EXPECT_NE(Output().find("t.play:5: FAILED expect-sound beep\n    expected \"beep\", found no sound\n"),
            std::string::npos)
      << Output();
}

}  // namespace
