/*
 * Binds the command-line options to the fields of one SimCommand, which CLI11 fills as it parses;
 * an option that is not given leaves its field's default standing. Numbers that decide how long a
 * run lasts carry a range check, so a bad one ends the parse with a message before a frame is
 * simulated. CLI11 knows whole-number ranges well enough, while the seconds, a float, go through a
 * validator of their own.
 */
#include "app/shop-sim/SimCommandLine.h"

#include <fmt/format.h>

#include <cmath>

namespace sim {

namespace {

// CLI11's range lets NaN through (it compares false with both bounds) and prints its bounds
// with six decimals.
CLI::Validator FiniteBetween(double lowest, double highest) {
  // CLI11 takes an empty string from a validator as acceptance and anything else as the error
  // text.
  return CLI::Validator(
      [=](std::string& text) {
        double value = 0;
        // The cast comes first, since value means nothing when the text is not a number. With
        // bounds 1 and 86400, "600" passes, while "0.5" and "abc" are both refused.
        if (CLI::detail::lexical_cast(text, value) && std::isfinite(value) && value >= lowest && value <= highest)
          return std::string();
        return fmt::format("{} is not a number from {} to {}", text, lowest, highest);
      },
      fmt::format("NUMBER in [{} - {}]", lowest, highest));
}

}  // namespace

void AddSimOptions(CLI::App& app, SimCommand& command) {
  // This has to be a reference: CLI11 keeps hold of the bound fields and writes to them during the
  // parse, so `command` must outlive that parse.
  SimOptions& options = command.options;
  app.add_option("--data-dir", options.dataDir, "Folder of this run's saved game (a fresh one when not given)");
  app.add_option("--content-dir", options.contentDir, "Folder of the game's data files");
  app.add_option("--seed", options.seed, "Seed of the game's random numbers");
  app.add_option("--days", options.days, "Days to play")->check(CLI::Range(1, kMostDays));
  // At the default step of 1/60 s the upper bound of 86400 seconds makes 5,184,000 frames a day,
  // well within an int.
  app.add_option("--seconds", options.secondsPerDay, "Simulated seconds per day at most")
      ->check(FiniteBetween(1, kMostSecondsPerDay));
  app.add_flag("--check", options.check, "Check the game's invariants every frame");
  app.add_flag("--autoplay", options.autoplay, "Let the bot play through the touch controls");
  app.add_flag("--tutorial", options.tutorial,
               "A new game plays the tutorial (otherwise it starts as a player who skipped it); the bot "
               "follows it");
  app.add_flag("--bench", command.bench, "Measure the cost of a simulated frame (use a Release build)");
  app.add_option("--bench-frames", options.benchFrames, "Frames measured per bench scenario")
      ->check(CLI::Range(1, kMostBenchFrames));
  app.add_flag("--agree-analytics", options.agreeToAnalytics,
               "Start as a player who agreed to analytics (its events go to the data folder)");
  app.add_flag("--print-events", command.printEvents, "Print the run's analytics events before the report");
  app.add_flag("--debug-log", command.debugLog, "Log debug lines too (each customer's change of state, ...)");
  app.add_option("--script", command.scriptFile, "Play a scenario: a text file of player actions and checks");
  app.add_option("--chart", command.chartFile,
                 "Write the days as charts to this SVG file: cash, store level, customers, sales by group");
}

}  // namespace sim
