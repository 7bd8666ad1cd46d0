/*
 * Plays a parsed script against a running world, one command at a time, and counts what passed and
 * what failed. RunScript opens the session, fixes the seed and the starting scene, then hands the
 * commands to a ScriptRun, which sends each through one switch to an action or a check. Actions go
 * through the UI driver, the player or the game's own calls, and checks compare expected with
 * found as text or within a tolerance. A failed check is printed and the script goes on, while a
 * refused action ends it. One ScriptRun can play several scripts, so customer roles, held controls
 * and the sound window carry over between them.
 */
#include "app/shop-sim/ScriptRunner.h"

#include <fmt/format.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <set>

#include "app/shop-sim/CustomerRoles.h"
#include "app/shop-sim/DayEnd.h"
#include "app/shop-sim/Invariants.h"
#include "app/shop-sim/ScriptCounts.h"
#include "app/shop-sim/ScriptCustomers.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "app/shop-sim/SimBench.h"
#include "app/shop-sim/SimSession.h"
#include "app/shop-sim/Stagings.h"
#include "app/shop-sim/UiScroll.h"
#include "content/scenes/Scenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/core/events/StockEvents.h"
#include "game/customers/CustomerStateManager.h"
#include "game/localization/ChooseLanguage.h"
#include "game/progression/InstructionPanel.h"
#include "game/stock/ItemSpawner.h"
#include "game/workers/WorkerStateManager.h"

namespace sim {

namespace {

// A scene is built at the end of the frame that loads it; its objects start in the next frame
// and what they create in the one after.
constexpr int kSceneStartFrames = 3;
// The card pad lives in this panel of the gameplay canvas, one key per character.
constexpr const char* kCardPad = "CardPaymentUI";

// The result of one command. A check that fails fills expected and found, and a refused action
// fills only reason, because Print picks the fields by the kind of command and not by what is set.
struct Outcome {
  bool ok = true;
  std::string expected, found;  // for a check
  std::string reason;           // for an action
};

Outcome Pass() { return {}; }
Outcome Refused(std::string reason) { return {false, {}, {}, std::move(reason)}; }
// The braces here and in Refused follow the field order of Outcome, so moving a field there means
// changing both.
Outcome Mismatch(std::string expected, std::string found) {
  return {false, std::move(expected), std::move(found), {}};
}
Outcome Compare(const std::string& expected, const std::string& found) {
  return expected == found ? Pass() : Mismatch(expected, found);
}
std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

// An object by path: the first name among all objects, the rest a path below it. Inactive
// objects count only when asked for.
engine::GameObject* FindByPath(engine::World& world, std::string_view path, bool includeInactive) {
  // "Shop/Till/Screen" gives the root name "Shop" and the rest "Till/Screen". Without a slash the
  // whole path is the name and rest stays empty.
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  auto usable = [&](const engine::GameObject& o) {
    return !o.destroyed() && (includeInactive || o.activeInHierarchy());
  };
  engine::GameObject* found = nullptr;
  world.ForEachObject([&](engine::GameObject& o) {
    // The walk over the objects has no early exit, so found turns the remaining calls into no-ops.
    // An object with the right name but without the path below it does not end the search: a later
    // one of the same name may still match.
    if (found || o.name != rootName || !usable(o)) return;
    if (rest.empty()) {
      found = &o;
    } else if (engine::Transform* t = o.transform().Find(rest); t && usable(t->gameObject())) {
      found = &t->gameObject();
    }
  });
  return found;
}

// The text a widget shows: its own label or input, else the first label below it. Texts in
// the world (price labels, the till's monitor) count too.
const std::string* ShownText(engine::GameObject& object) {
  // The object's own components come before those of its children, so a field is read by its input
  // and not by a label inside it. Null means there is no text at all, which ExpectText reports
  // differently from an empty text. The pointer leads into the component, so use it before the
  // next frame.
  if (auto* text = object.GetComponent<engine::Text>()) return &text->plainText();
  if (auto* input = object.GetComponent<engine::InputField>()) return &input->text();
  if (auto* text = object.GetComponent<engine::WorldText>()) return &text->text();
  if (auto* text = object.GetComponentInChildren<engine::Text>(true)) return &text->plainText();
  if (auto* text = object.GetComponentInChildren<engine::WorldText>(true)) return &text->text();
  return nullptr;
}

// A key read with two different defaults gives both only when it holds another type.
std::optional<int> StoredInt(const std::string& key) {
  // A key holding 5 reads 5 both times. A key of another type reads INT_MIN and then INT_MAX,
  // which differ, so the result is empty. A stored INT_MIN still counts, since both reads return
  // it.
  const int value = engine::Prefs().GetInt(key, INT_MIN);
  return engine::Prefs().HasKey(key) && value == engine::Prefs().GetInt(key, INT_MAX) ? std::optional(value)
                                                                                      : std::nullopt;
}
std::optional<float> StoredFloat(const std::string& key) {
  const float value = engine::Prefs().GetFloat(key, -1e30f);
  return engine::Prefs().HasKey(key) && value == engine::Prefs().GetFloat(key, 1e30f) ? std::optional(value)
                                                                                      : std::nullopt;
}
std::optional<std::string> StoredString(const std::string& key) {
  std::string value = engine::Prefs().GetString(key, "\x01");
  return engine::Prefs().HasKey(key) && value == engine::Prefs().GetString(key, "\x02") ? std::optional(value)
                                                                                        : std::nullopt;
}

// What a key holds, for messages.
std::string StoredText(const std::string& key) {
  // Tries the types in turn, at most one of which answers. The closing "no stored value" is also
  // the exact text that ExpectUnset compares with, so the two must be changed together.
  if (auto i = StoredInt(key)) return "the int " + std::to_string(*i);
  if (auto f = StoredFloat(key)) return fmt::format("the float {:.2f}", *f);
  if (auto s = StoredString(key)) return "the string " + Quoted(*s);
  return "no stored value";
}

// Refuses an unregistered name before touching the world, so the current scene stays as it was. On
// success the new scene has already run its start frames when this returns.
bool StartScene(engine::World& world, const std::string& name, float frameStep) {
  if (!engine::SceneManager::IsRegistered(name)) return false;
  world.LoadScene(name);
  // Steps the world directly, because RunScript also starts a scene here before any ScriptRun, and
  // so any driver, exists.
  for (int i = 0; i < kSceneStartFrames; ++i) world.Step(frameStep);
  return true;
}

// Checks the game's invariants at the end of every frame while a script runs with them on,
// naming the line that was running.

}  // namespace

// Carries out the commands of one or more scripts in a world it does not own. The world, the
// output stream and the screen must outlive it.
class ScriptRun {
 public:
  ScriptRun(engine::World& world, float frameStep, bool checkInvariants, std::ostream& out,
            ScriptScreen* screen)
      : world_(world),
        frameStep_(frameStep),
        out_(out),
        screen_(screen),
        driver_(world, frameStep),
        player_(world, driver_, frameStep) {
    if (!checkInvariants) return;
    // The watch is a system of the world, so this class only borrows it: the destructor stops it
    // but does not delete it.
    watch_ = &world.System<InvariantWatch>();
    watch_->Watch(world, out);
  }
  ~ScriptRun() {
    if (watch_) watch_->Stop();
  }

  // The watch's failure counter keeps running from script to script, so only the growth during
  // this one is added: 2 before and 5 after adds 3. This happens for a stopped script too, since
  // RunCommands simply returns.
  void Run(const Script& script, ScriptResult& result) {
    const int invariantFailuresBefore = watch_ ? watch_->failures : 0;
    RunCommands(script, result);
    if (watch_) result.report.invariantFailures += watch_->failures - invariantFailuresBefore;
  }

 private:
  void RunCommands(const Script& script, ScriptResult& result) {
    for (const ScriptCommand& command : script.commands) {
      // Set before the command runs, so that a broken invariant in any frame it steps is reported
      // under this script and line.
      if (watch_) watch_->where = script.name + ":" + std::to_string(command.line);
      if (!command.check) BeginAction();
      // A command with a time limit is retried through Eventually, and the others get a single
      // try.
      const Outcome outcome = command.within > 0 ? Eventually(command) : Execute(command);
      // Counted before the outcome is looked at, so the command that stops a script is included in
      // the number run.
      ++result.commandsRun;
      if (command.check) ++result.checks;
      if (outcome.ok) continue;
      ++result.failures;
      Print(script, command, outcome);
      // Later commands build on what an action did, so they would fail for misleading reasons once
      // it is refused. A check changes nothing they rely on, and the loop goes on.
      if (!command.check) {
        result.stopped = true;
        return;
      }
    }
  }

  void Print(const Script& script, const ScriptCommand& command, const Outcome& outcome) {
    out_ << script.name << ":" << command.line << ": FAILED " << command.source << "\n";
    if (command.check)
      out_ << "    expected " << outcome.expected << ", found " << outcome.found << "\n";
    else
      out_ << "    " << outcome.reason << "; the rest of the script did not run\n";
  }

  // Rounds to the nearest whole frame. With steps of 0.02 s, 0.5 s is 25 frames, while 0.009 s is
  // 0.45 of a frame and gives 0.
  int FramesFor(double seconds) const { return static_cast<int>(std::lround(seconds / frameStep_)); }
  void Steps(int frames) { driver_.Step(frames); }

  // Each case returns its own outcome. The cases read args[1] and numbers directly, so a command
  // must arrive with the arguments its op needs.
  Outcome Execute(const ScriptCommand& c) {
    static const std::string kNoArgument;
    // Commands without arguments get an empty string here, so the cases below can pass first on
    // without testing for it.
    const std::string& first = c.args.empty() ? kNoArgument : c.args[0];
    switch (c.op) {
      case ScriptOp::Wait: Steps(FramesFor(c.number)); return Pass();
      case ScriptOp::Frames: Steps(static_cast<int>(c.number)); return Pass();
      case ScriptOp::LoadScene: return LoadScene(first);
      case ScriptOp::LookAt:
      case ScriptOp::WalkTo:
      case ScriptOp::Aim: return MovePlayer(c);
      case ScriptOp::TapObject: return Repeated(c, [&] { return TapObject(first); });
      case ScriptOp::Press: return Repeated(c, [&] { return Press(first); });
      // A missing number is kept apart from zero: without one the control stays down until a
      // Release command, with zero it is let go after the shortest hold.
      case ScriptOp::Hold: return Hold(first, c.hasNumber ? std::optional<double>(c.number) : std::nullopt);
      case ScriptOp::Release:
        return driver_.Release(first) ? Pass() : Refused(Quoted(first) + " is not held");
      case ScriptOp::Tap: return Repeated(c, [&] { return Tap(first); });
      case ScriptOp::TypeCard: return TypeCard(first);
      case ScriptOp::Type:
      // Both ops share one routine: Type hands over its text, Erase an empty one, and the number
      // is how many backspaces follow.
      case ScriptOp::Erase: return TypeText(c.op == ScriptOp::Type ? first : "", static_cast<int>(c.number));
      case ScriptOp::Slide: return Slide(first, static_cast<float>(c.number));
      case ScriptOp::ScrollTo: return ScrollTo(first);
      // The value is written first and the books restarted after it, so that they start from the
      // new value. The two setters below keep the same order.
      case ScriptOp::SetInt: engine::Prefs().SetInt(first, static_cast<int>(c.number)); return WroteByHand();
      case ScriptOp::SetFloat: engine::Prefs().SetFloat(first, static_cast<float>(c.number)); return WroteByHand();
      case ScriptOp::SetString: engine::Prefs().SetString(first, c.args[1]); return WroteByHand();
      case ScriptOp::HoldObject: return HoldObject(first, c.number);
      case ScriptOp::EndDay: {
        std::string error;
        return EndTheDay(world_, driver_, error) ? Pass() : Refused(error);
      }
      case ScriptOp::SetLanguage:
        game::ChooseLanguage(static_cast<game::Languages>(static_cast<int>(c.number)));
        return Pass();
      // Reseeds in the middle of a run. When RunScript plays a script whose first command is a
      // seed, that command is taken out beforehand and does not come through here.
      case ScriptOp::SetSeed: engine::Random::Seed(static_cast<std::uint32_t>(c.number)); return Pass();
      case ScriptOp::Spawn: return Spawn(static_cast<game::ClotheDataType>(static_cast<int>(c.number)));
      case ScriptOp::Screenshot: return Screenshot(first);
      case ScriptOp::Stage: {
        std::string error;
        // The last branch takes whatever name the tests before it did not match, so a new staging
        // needs its own test above it.
        const bool staged = first == kBusyShop             ? SetUpBusyShop(world_, frameStep_, 1, error)
                            : first == kDirtyFloor         ? StageDirtyFloor(error)
                            : first == kBoxOverTheCan      ? StageBoxOverTheTrashCan(world_, 1, error)
                            : first == kEmptyBoxOverTheCan ? StageBoxOverTheTrashCan(world_, 0, error)
                                                           : StageDressedMannequins(world_, frameStep_, error);
        return staged ? Pass() : Refused(error);
      }
      case ScriptOp::ExpectInt: return ExpectInt(first, static_cast<int>(c.number));
      case ScriptOp::ExpectFloat: return ExpectFloat(first, c.number);
      case ScriptOp::ExpectString: return ExpectString(first, c.args[1]);
      // An unset key passes because StoredText then returns this same phrase. Otherwise the
      // message names the type and the value found.
      case ScriptOp::ExpectUnset: return Compare("no stored value", StoredText(first));
      case ScriptOp::ExpectCount: {
        const int count = FindCountableKind(first)(world_);
        return Compare(std::to_string(static_cast<int>(c.number)), std::to_string(count));
      }
      case ScriptOp::ExpectText: return ExpectText(first, c.args[1]);
      case ScriptOp::ExpectActive: return ExpectActive(first, c.flag);
      case ScriptOp::ExpectSound:
        return ExpectSound(first, c.hasNumber ? std::optional<double>(c.number) : std::nullopt);
      case ScriptOp::ExpectCustomerState: return ExpectCustomerState(first, c.args[1]);
      case ScriptOp::ExpectScene: return Compare(Quoted(first), Quoted(world_.activeSceneName()));
      case ScriptOp::ExpectMessage: return ExpectMessage(first);
      case ScriptOp::ExpectNoSound: return ExpectNoSound(first);
      case ScriptOp::ExpectPosition:
        // The first three numbers are the position and the fourth is the tolerance in metres.
        return ExpectPosition(first, {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1]),
                                      static_cast<float>(c.numbers[2])},
                              c.numbers[3]);
      case ScriptOp::ExpectRotation: return ExpectRotation(first, c.numbers[0], c.numbers[1]);
      case ScriptOp::ExpectColor: return ExpectColor(first, static_cast<unsigned>(c.number));
      case ScriptOp::ExpectFill: return ExpectFill(first, c.number);
      case ScriptOp::ExpectSpeed:
        // Compared as printed text, so speeds that agree to two decimals are equal: 1.004 passes
        // for 1.
        return Compare(fmt::format("{:.2f}", c.number), fmt::format("{:.2f}", engine::Time::timeScale()));
      case ScriptOp::ExpectCustomers: return ExpectCustomers(c.args[0], static_cast<int>(c.number));
      case ScriptOp::ExpectWorkerState: return ExpectWorkerState(first, c.args[1]);
    }
    // Reached only by an op that has no case above, since all the cases return.
    return Refused("unknown command");
  }

  // A check repeated every frame until it holds or its time is up.
  Outcome Eventually(const ScriptCommand& c) {
    // The check runs once at once and then again after each frame. A limit of 0.5 s at 0.02 s a
    // frame allows 25 more tries, 26 in all, and the first success ends the wait without using up
    // the rest.
    const int frames = FramesFor(c.within);
    Outcome outcome = Execute(c);
    for (int f = 0; f < frames && !outcome.ok; ++f) {
      Steps(1);
      outcome = Execute(c);
    }
    // Only the last try's finding is reported, with the time waited added to it.
    if (!outcome.ok) outcome.found += fmt::format(" after {:g} s", c.within);
    return outcome;
  }

  // An action given a number of times: carried out that often, stopping at the first refusal.
  template <class Action>
  Outcome Repeated(const ScriptCommand& c, Action action) {
    // Without a number the action runs once. A number of zero or less runs nothing and passes.
    const int times = c.hasNumber ? static_cast<int>(c.number) : 1;
    for (int i = 0; i < times; ++i)
      if (Outcome done = action(); !done.ok) {
        // Tells which try was refused, such as "(time 3 of 5)". The two before it have been
        // carried out and are not undone.
        if (times > 1) done.reason += fmt::format(" (time {} of {})", i + 1, times);
        return done;
      }
    return Pass();
  }

  // An object by path, or by a customer's role ("@head/Card"); when it is missing, Missing()
  // says why a role names nobody.
  engine::GameObject* Find(std::string_view path, bool includeInactive) {
    // Cleared on each lookup, so that a reason left by an earlier role does not show up in the
    // message about a plain path.
    missingRole_.clear();
    if (!CustomerRoles::IsSelector(path)) return FindByPath(world_, path, includeInactive);
    const size_t slash = path.find('/');
    // For "@head/Card" only "@head" goes to the role lookup, and "Card" is then searched for below
    // the customer it names. Without a slash the customer itself is the result.
    engine::GameObject* customer = roles_.Find(world_, path.substr(0, slash), missingRole_);
    if (!customer || slash == std::string_view::npos) return customer;
    engine::Transform* below = customer->transform().Find(path.substr(slash + 1));
    return below && (includeInactive || below->gameObject().activeInHierarchy()) ? &below->gameObject() : nullptr;
  }
  // Call this right after the Find that failed: the role's reason it adds lasts only until the
  // next Find.
  std::string Missing(std::string_view what, std::string_view path) const {
    return fmt::format("{} {}{}", what, Quoted(path), missingRole_.empty() ? "" : " (" + missingRole_ + ")");
  }

  Outcome LoadScene(const std::string& name) {
    return StartScene(world_, name, frameStep_) ? Pass() : Refused("no scene named " + Quoted(name));
  }

  Outcome MovePlayer(const ScriptCommand& c) {
    // Only active objects count, so an inactive target is refused before the player moves.
    engine::GameObject* target = Find(c.args[0], false);
    if (!target) return Refused(Missing("no active object", c.args[0]));
    std::string error;
    bool done = false;
    // Exactly one of these three tests matches, because Execute sends only these ops here. For
    // WalkTo the optional number is the stop distance.
    if (c.op == ScriptOp::LookAt) done = player_.LookAt(*target, error);
    if (c.op == ScriptOp::Aim) done = player_.Aim(*target, error);
    if (c.op == ScriptOp::WalkTo)
      done = player_.WalkTo(
          *target, c.hasNumber ? static_cast<float>(c.number) : ScriptPlayer::kDefaultStopDistance, error);
    return done ? Pass() : Refused(error);
  }

  // Presses an object of the scene through the player's touch. Widgets addressed by their UI path
  // go through Tap instead.
  Outcome TapObject(const std::string& path) {
    engine::GameObject* target = Find(path, false);
    if (!target) return Refused(Missing("no active object", path));
    std::string error;
    return player_.TapInScene(*target, error) ? Pass() : Refused(error);
  }

  Outcome HoldObject(const std::string& path, double seconds) {
    engine::GameObject* target = Find(path, false);
    if (!target) return Refused(Missing("no active object", path));
    std::string error;
    return player_.HoldInScene(*target, static_cast<float>(seconds), error) ? Pass() : Refused(error);
  }

  // Holding already takes a frame, so the control is down for that long before it is released,
  // with no extra step needed.
  Outcome Press(const std::string& control) {
    if (!driver_.Hold(control)) return Refused("no live control " + Quoted(control));
    driver_.Release(control);
    return Pass();
  }

  Outcome Hold(const std::string& control, std::optional<double> seconds) {
    if (!driver_.Hold(control)) return Refused("no live control " + Quoted(control));
    if (!seconds) return Pass();                  // held until its release line
    // With 0.02 s frames, 0.5 s is 25 frames, of which 24 are left to step. For a hold of 0 s the
    // difference is -1, and the max turns it into no steps.
    Steps(std::max(0, FramesFor(*seconds) - 1));  // holding took a frame
    driver_.Release(control);
    return Pass();
  }

  Outcome Tap(const std::string& path) {
    engine::Vec2 centre;
    // The centre is missing both when the widget is absent and when it lies off screen, so a
    // second lookup, for active objects only, chooses the reason to give.
    if (!driver_.CenterOf(path, centre))
      return Refused(Quoted(path) + (FindByPath(world_, path, false) ? " is not on screen"
                                                                     : " does not exist or is hidden"));
    const engine::GameObject* target = driver_.Find(path);
    // What the press will reach, asked before the tap: a tap may remove what it pressed (a cart
    // line's last minus, a delivery's speed-up).
    engine::Widget* reached = driver_.ui().PressWidgetAt(centre);
    if (!reached)
      return Refused("the tap on " + Quoted(path) + " reached nothing (it is covered or takes no taps)");
    const engine::GameObject& hit = reached->gameObject();
    // A press may land on a picture inside the named button, or on the button when the script
    // names its label, so both descendants and ancestors count as the target. Anything else is
    // treated as covering it.
    const bool onTarget = target && (&hit == target || hit.transform().IsChildOf(target->transform()) ||
                                     target->transform().IsChildOf(hit.transform()));
    // Refused before anything is pressed, so a covered widget does not set off the one lying over
    // it.
    if (!onTarget)
      return Refused("the tap on " + Quoted(path) + " reached " + Quoted(ObjectPath(hit)) + " instead");
    driver_.TapAt(centre);
    return Pass();
  }

  // Taps one key per character: "12.5" becomes Key_1, Key_2, Key_Point and Key_5. The first
  // refused tap ends it and leaves the earlier characters entered. An empty amount taps nothing
  // and passes.
  Outcome TypeCard(const std::string& amount) {
    if (!FindByPath(world_, kCardPad, false))
      return Refused(fmt::format("the card pad ({}) is not open", kCardPad));
    for (char c : amount) {
      const std::string key = c == '.' ? "Key_Point" : std::string("Key_") + c;
      if (Outcome typed = Tap(std::string(kCardPad) + "/" + key); !typed.ok) return typed;
    }
    return Pass();
  }

  // Typing as a keyboard does, into the field a tap focused.
  Outcome TypeText(const std::string& text, int erase) {
    engine::UiSystem& ui = world_.System<engine::UiSystem>();
    // Text goes to whichever input has the focus, so the script has to tap a field first. Without
    // a focus nothing is sent and no frame is stepped.
    if (!ui.focusedInput()) return Refused("no text input is focused: tap one first");
    if (!text.empty()) ui.TypeText(text);
    // Backspaces are sent after the text, and they share the single frame stepped below.
    for (int i = 0; i < erase; ++i) ui.Backspace();
    Steps(1);  // the keys reach the field with the frame's input
    return Pass();
  }

  // What a delivery brings: through the spawner, onto the truck.
  Outcome Spawn(game::ClotheDataType type) {
    game::ItemSpawner* spawner = game::EventsManager::DOFireGetItemSpawner();
    if (!spawner) return Refused("no item spawner in the scene");
    // The type may be a product or a piece of furniture, and one template of either kind is
    // enough. Checking first turns an unknown type into a refusal that names it.
    if (!spawner->FindProductData(type) && !spawner->FindFurnintureData(type))
      return Refused(fmt::format("the spawner has no template for {}", game::KeyName(type)));
    // No frame is stepped here, so a script that needs the item to have settled has to wait in a
    // command of its own.
    spawner->SpawnItem(type);
    return Pass();
  }

  Outcome ExpectMessage(const std::string& expected) {
    const auto* panel = world_.FindObjectOfType<game::InstructionPanel>();
    // A panel without its text counts as no panel, so the check fails with a message and does not
    // follow a null pointer.
    if (!panel || !panel->instructionText) return Mismatch(Quoted(expected), "no message strip");
    return Compare(Quoted(expected), Quoted(panel->instructionText->plainText()));
  }

  Outcome Screenshot(const std::string& name) {
    // Without a screen the command passes with a note, so the same script can run with or without
    // a window.
    if (!screen_) {
      out_ << "screenshot " << name << " skipped: no window (play the script with shop --script)\n";
      return Pass();
    }
    std::string error;
    return screen_->Screenshot(world_, name, error) ? Pass() : Refused(error);
  }

  Outcome Slide(const std::string& path, float value) {
    if (!FindByPath(world_, path, false)) return Refused("no active slider " + Quoted(path));
    return driver_.DragSlider(path, value)
               ? Pass()
               : Refused(fmt::format("the slider {} did not reach {:.2f}", Quoted(path), value));
  }

  // Takes a plain path only: customer roles are resolved in Find, which is not used here. The same
  // goes for Slide and Tap.
  Outcome ScrollTo(const std::string& path) {
    engine::GameObject* widget = FindByPath(world_, path, false);
    if (!widget) return Refused(Quoted(path) + " does not exist or is hidden");
    std::string error;
    return ScrollIntoView(driver_, *widget, error) ? Pass() : Refused(error);
  }

  Outcome ExpectPosition(const std::string& path, engine::Vec3 expected, double tolerance) {
    const std::string wanted = fmt::format("({:.2f}, {:.2f}, {:.2f}) within {:g} m", expected.x, expected.y,
                                           expected.z, tolerance);
    // Inactive objects are looked up as well, since they still have a position. The rotation,
    // colour, fill, text and active checks do the same.
    engine::GameObject* object = Find(path, true);
    if (!object) return Mismatch(wanted, Missing("no object", path));
    const engine::Vec3 at = object->transform().position();
    // The straight-line distance over all three axes, with the limit itself allowed. An object 0.3
    // m off along z passes with a tolerance of 0.5, and so does one 0.3 m too high.
    if ((at - expected).Length() <= tolerance) return Pass();
    return Mismatch(wanted, fmt::format("({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z));
  }

  Outcome ExpectRotation(const std::string& path, double yaw, double tolerance) {
    const std::string wanted = fmt::format("a yaw of {:g} degrees within {:g}", yaw, tolerance);
    engine::GameObject* object = Find(path, true);
    if (!object) return Mismatch(wanted, Missing("no object", path));
    const engine::Vec3 forward = object->transform().forward();
    // Yaw is measured from +z towards +x: a forward of (0, 0, 1) gives 0 degrees and (1, 0, 0)
    // gives 90. The result lies between -180 and 180 while a script may write 270, so the two are
    // compared through DeltaAngle and not by plain subtraction.
    const float facing = std::atan2(forward.x, forward.z) * engine::kRad2Deg;
    if (std::abs(engine::DeltaAngle(facing, static_cast<float>(yaw))) <= tolerance) return Pass();
    return Mismatch(wanted, fmt::format("{:.1f} degrees", facing));
  }

  Outcome ExpectColor(const std::string& path, unsigned rgb) {
    const std::string wanted = fmt::format("#{:06x}", rgb);
    engine::GameObject* object = Find(path, true);
    if (!object) return Mismatch(wanted, Missing("no object", path));
    const auto* graphic = object->GetComponent<engine::Graphic>();
    if (!graphic) return Mismatch(wanted, "no picture or label on " + Quoted(path));
    // Clamping keeps a channel to two hex digits. A channel of 0.5 becomes 127.5, rounds to 128
    // and prints as 80. Alpha is left out of the comparison.
    auto channel = [](float c) { return static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    const engine::Color c = graphic->color;
    return Compare(wanted, fmt::format("#{:02x}{:02x}{:02x}", channel(c.r), channel(c.g), channel(c.b)));
  }

  Outcome ExpectFill(const std::string& path, double amount) {
    const std::string wanted = fmt::format("{:.2f}", amount);
    engine::GameObject* object = Find(path, true);
    if (!object) return Mismatch(wanted, Missing("no object", path));
    const auto* image = object->GetComponent<engine::Image>();
    if (!image) return Mismatch(wanted, "no picture on " + Quoted(path));
    // Both sides are rounded to two decimals by the formatting, so smaller differences in the fill
    // do not count.
    return Compare(wanted, fmt::format("{:.2f}", image->fillAmount()));
  }

  Outcome ExpectCustomers(const std::string& state, int expected) {
    int count = 0;
    world_.ForEachObject([&](const engine::GameObject& o) {
      if (o.destroyed() || !o.activeInHierarchy()) return;
      // Looks at the object itself and not below it, so a customer is not counted again through
      // its parents.
      if (const auto* customer = o.GetComponent<game::CustomerStateManager>())
        if (CurrentStateName(*customer) == state) ++count;
    });
    return Compare(std::to_string(expected), std::to_string(count));
  }

  Outcome ExpectInt(const std::string& key, int expected) {
    const std::string wanted = std::to_string(expected);
    const auto value = StoredInt(key);
    // When the key holds no int, the message says what it does hold, such as "the float 5.00", and
    // not merely that the numbers differ.
    return value ? Compare(wanted, std::to_string(*value)) : Mismatch(wanted, StoredText(key));
  }

  Outcome ExpectFloat(const std::string& key, double expected) {
    const std::string wanted = fmt::format("{:.2f}", expected);
    const auto value = StoredFloat(key);
    // Both values are then compared as whole hundredths: 12.344 passes for 12.34, as both give
    // 1234, while 12.346 gives 1235 and fails.
    if (!value) return Mismatch(wanted, StoredText(key));
    // To two decimals, as prices and balances are shown.
    if (std::llround(*value * 100.0) == std::llround(expected * 100.0)) return Pass();
    return Mismatch(wanted, fmt::format("{:.2f}", *value));
  }

  Outcome ExpectString(const std::string& key, const std::string& expected) {
    const auto value = StoredString(key);
    return value ? Compare(Quoted(expected), Quoted(*value)) : Mismatch(Quoted(expected), StoredText(key));
  }

  Outcome ExpectText(const std::string& path, const std::string& expected) {
    engine::GameObject* object = Find(path, true);
    if (!object) return Mismatch(Quoted(expected), Missing("no object", path));
    const std::string* text = ShownText(*object);
    if (!text) return Mismatch(Quoted(expected), "no text on " + Quoted(path));
    return Compare(Quoted(expected), Quoted(*text));
  }

  Outcome ExpectActive(const std::string& path, bool expected) {
    // Inactive objects must be found here, or an expected "inactive" could not pass. An object
    // that does not exist fails either way.
    engine::GameObject* object = Find(path, true);
    auto word = [](bool active) { return std::string(active ? "active" : "inactive"); };
    if (!object) return Mismatch(word(expected), Missing("no object", path));
    return Compare(word(expected), word(object->activeInHierarchy()));
  }

  Outcome ExpectCustomerState(const std::string& name, const std::string& state) {
    engine::GameObject* object = Find(name, false);
    // The component may sit on a child of the named object. A missing object and one without a
    // customer get the same message.
    auto* customer = object ? object->GetComponentInChildren<game::CustomerStateManager>() : nullptr;
    if (!customer) return Mismatch(state, Missing("no customer", name));
    return Compare(state, CurrentStateName(*customer));
  }

  Outcome ExpectWorkerState(const std::string& name, const std::string& state) {
    engine::GameObject* object = Find(name, false);
    auto* worker = object ? object->GetComponentInChildren<game::WorkerStateManager>() : nullptr;
    if (!worker) return Mismatch(state, Missing("no worker", name));
    return Compare(state, CurrentStateName(*worker));
  }

  // Sounds count from the start, or from the first action after the last sound check, so a row
  // of sound checks after one action all look at what that action played.
  void BeginAction() {
    // Without a sound check since the last reset the window stays open, so the sounds of several
    // actions in a row can be checked together.
    if (!soundChecked_) return;
    // If the clock shows frame 100, sounds recorded from frame 101 on count for the next checks,
    // and what was played up to now drops out.
    soundsFrom_ = world_.clock().frameCount + 1;
    soundChecked_ = false;
  }

  Outcome ExpectNoSound(const std::string& clip) {
    // Set before the search, so that a failed check closes the window for the next action just as
    // a passed one does.
    soundChecked_ = true;
    for (const engine::PlayRecord& r : world_.System<engine::AudioSystem>().played())
      if (r.frame >= soundsFrom_ && r.clip == clip) return Mismatch("no " + Quoted(clip), Quoted(clip) + " played");
    return Pass();
  }

  // A volume, when given, must be the one heard, to two decimals.
  Outcome ExpectSound(const std::string& clip, std::optional<double> volume) {
    soundChecked_ = true;
    const std::string wanted = volume ? fmt::format("{} at {:.2f}", Quoted(clip), *volume) : Quoted(clip);
    // A set, so that a clip played many times is listed once in the message, and in sorted order.
    std::set<std::string> heard;
    for (const engine::PlayRecord& r : world_.System<engine::AudioSystem>().played()) {
      if (r.frame < soundsFrom_) continue;
      // Volumes are compared as whole hundredths: 0.504 and 0.5 both give 50 and match. Without a
      // volume the clip's name is enough.
      if (r.clip == clip && (!volume || std::llround(r.volume * 100.0) == std::llround(*volume * 100.0)))
        return Pass();
      // Lists volumes only when the script asked for one, so a right clip at the wrong volume is
      // visible in the message.
      heard.insert(volume ? fmt::format("{} at {:.2f}", Quoted(r.clip), r.volume) : Quoted(r.clip));
    }
    return Mismatch(wanted, heard.empty() ? "no sound" : fmt::format("{}", fmt::join(heard, ", ")));
  }

  // A stored value written past the game: the balances' books start from what is stored now.
  Outcome WroteByHand() {
    // Without this the invariant checks would take the script's own write for a change in the
    // balance that the game cannot account for.
    if (watch_) watch_->RestartBooks();
    return Pass();
  }

  engine::World& world_;
  float frameStep_;
  std::ostream& out_;
  ScriptScreen* screen_;
  // Must stay declared before player_, which is built with a reference to it. Members are
  // constructed in the order of their declaration.
  engine::UiDriver driver_;
  ScriptPlayer player_;
  // Null when the invariants are not checked, so each use tests it first.
  InvariantWatch* watch_ = nullptr;
  CustomerRoles roles_;
  std::string missingRole_;  // why the last role looked up named nobody
  // The first frame whose sounds count. At 0 it takes in everything recorded so far.
  std::uint64_t soundsFrom_ = 0;
  // True from a sound check until the next action, which then moves soundsFrom_ forward.
  bool soundChecked_ = false;
};

ScriptPlayback::ScriptPlayback(engine::World& world, float frameStep, bool checkInvariants, std::ostream& out,
                               ScriptScreen* screen)
    : run_(std::make_unique<ScriptRun>(world, frameStep, checkInvariants, out, screen)) {}
// Defaulted here, where ScriptRun is a complete type, because the unique_ptr has to be able to
// delete it.
ScriptPlayback::~ScriptPlayback() = default;
void ScriptPlayback::Play(const Script& script, ScriptResult& result) { run_->Run(script, result); }

// Pass the script as it was given to RunScript: a leading seed command is included in the number
// run, so "commands" and "run" agree when nothing stopped the script.
nlohmann::ordered_json ScriptResult::ToJson(const Script& script) const {
  nlohmann::ordered_json j = report.ToJson();
  j["script"] = {{"name", script.name},  {"commands", script.commands.size()},
                 {"run", commandsRun},   {"checks", checks},
                 {"failures", failures}, {"stopped", stopped}};
  return j;
}

// Returns nothing, with error set, only when the session does not open or the gameplay scene
// cannot be started. Failed checks and refused actions still give a result, which the caller has
// to look into.
std::optional<ScriptResult> RunScript(const Script& script, const SimOptions& options, std::ostream& out,
                                      std::string& error, ScriptScreen* screen) {
  const auto wallStart = std::chrono::steady_clock::now();
  ScriptResult result;
  SimReport& report = result.report;
  {
    // A script whose first line sets the seed plays its whole run under it, the scene's start too.
    const auto& commands = script.commands;
    // A copy, so that the script's own seed can replace the one in the caller's options.
    SimOptions run = options;
    const bool seedsItself = !commands.empty() && commands.front().op == ScriptOp::SetSeed;
    if (seedsItself) run.seed = static_cast<std::uint32_t>(commands.front().number);
    SimSession session;
    if (!session.Open(run, error)) return std::nullopt;
    engine::World& world = session.world();
    // Attached before any scene is loaded, so the screen is ready for the first command.
    if (screen) screen->Attach(world, session.folder());
    report.seed = run.seed;
    report.CaptureStart();
    // A script that does not load a scene first plays in the gameplay scene.
    const size_t first = seedsItself ? 1 : 0;
    const bool startsItsOwnScene = commands.size() > first && commands[first].op == ScriptOp::LoadScene;
    if (!startsItsOwnScene && !StartScene(world, content::kGameplayScene, options.frameStep)) {
      error = "the gameplay scene is not registered";
      return std::nullopt;
    }
    Script rest = script;
    // The seed was applied when the session opened. Left in place, it would reset the random
    // sequence after the scene had already drawn from it. It is still counted as run.
    if (seedsItself) {  // carried out already
      rest.commands.erase(rest.commands.begin());
      ++result.commandsRun;
    }
    // The playback is a temporary that ends with this statement, so the invariant watch is stopped
    // before the session finishes its report.
    ScriptPlayback(world, options.frameStep, options.check, out, screen).Play(rest, result);
    session.Finish(report);
  }
  // Taken after the block above has closed the session, so the wall time covers opening and
  // closing it as well as playing the script.
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return result;
}

}  // namespace sim
