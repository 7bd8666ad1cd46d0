#pragma once
// Plays a script against the real game without a window, at the fixed frame step. It starts in
// the "Gameplay" scene unless its first command loads another. Every action goes through the
// inputs a person uses (touch controls, taps on widgets); checks read the game's state.
//
// With options.check the game's invariants are checked every frame, as in a run of days; a
// failure is printed with the line that was running.
//
// A failed check is printed (file, line, the line itself, what was expected and what was found)
// and the script goes on; an action that cannot be carried out (nothing to tap, no player) is
// printed the same way and ends the run, as everything after it would test nothing.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "app/shop-sim/Script.h"
#include "app/shop-sim/SimOptions.h"
#include "app/shop-sim/SimReport.h"

namespace engine {
class World;
}

namespace sim {

struct ScriptResult {
  SimReport report;
  int commandsRun = 0;
  int checks = 0;
  int failures = 0;      // failed checks and the failed action, if any
  bool stopped = false;  // an action failed and the rest of the script did not run

  // The run's report with the script's outcome under "script".
  nlohmann::ordered_json ToJson(const Script& script) const;
};

class ScriptRun;

// Where a script's frames are shown: the window of `shop --script`. shop-sim has none, and there
// a screenshot line is skipped with a note.
class ScriptScreen {
 public:
  virtual ~ScriptScreen() = default;
  // Called once the run's World exists, before its first frame; dataFolder holds its saved game.
  virtual void Attach(engine::World& world, const std::filesystem::path& dataFolder) = 0;
  // Draws the current frame and writes it as name.png; false with the reason.
  virtual bool Screenshot(engine::World& world, const std::string& name, std::string& error) = 0;
};

// Carries out scripts in a World whose scene is already running. What one script leaves held
// (a control held until its release) and the sounds already checked carry over to the next.
// With checkInvariants the game's invariants are checked at the end of every frame.
class ScriptPlayback {
 public:
  ScriptPlayback(engine::World& world, float frameStep, bool checkInvariants, std::ostream& out,
                 ScriptScreen* screen = nullptr);
  ~ScriptPlayback();
  // Adds to result's counts and to its report's invariant failures.
  void Play(const Script& script, ScriptResult& result);

 private:
  std::unique_ptr<ScriptRun> run_;
};

// Null when the game could not start (the reason is in error). Failure messages go to out.
std::optional<ScriptResult> RunScript(const Script& script, const SimOptions& options, std::ostream& out,
                                      std::string& error, ScriptScreen* screen = nullptr);

}  // namespace sim
