#pragma once
// The bot's cleaning: when dirt is on the floor it leaves the till if it stands there, fetches the
// mop from its home (buying a new one when the old is worn out), walks to a patch and taps it, and
// waits for the sweep to finish. The mop is in hand only on the way to a patch.
#include <string>

namespace engine {
class UiDriver;
class World;
}  // namespace engine

namespace sim {

class ScriptPlayer;

struct CleaningStats {
  int patchesCleaned = 0;
  int mopsBought = 0;
};

class AutoplayCleaning {
 public:
  static constexpr float kSweepTimeout = 10;  // seconds for a patch to go once tapped

  AutoplayCleaning(engine::World& world, engine::UiDriver& driver, ScriptPlayer& player, float frame)
      : world_(world), driver_(driver), player_(player), frame_(frame) {}

  // A patch waits and the hands are free to fetch the mop for it.
  bool HasWork() const;
  // False when there is no dirt to clean, or with the reason when cleaning failed (the mop then
  // back at its home).
  bool CleanAPatch(std::string& error);
  // Takes the mop from its home into the hand, buying one when there is none.
  bool FetchTheMop(std::string& error);
  // Puts a held mop back at its home with "Put Back" (the till takes no player with a tool in
  // hand); true when the hands hold no mop, false with the reason otherwise.
  bool PutBackTheMop(std::string& error);
  const CleaningStats& stats() const { return stats_; }

 private:
  void StepSeconds(float seconds);

  engine::World& world_;
  engine::UiDriver& driver_;
  ScriptPlayer& player_;
  float frame_;
  CleaningStats stats_;
};

}  // namespace sim
