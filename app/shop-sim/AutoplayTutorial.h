#pragma once
// The bot as a new player: while the tutorial runs it does only what the tutorial shows. It taps
// the go-on button of the panel on screen, swipes or walks where a hint asks, taps the widget a
// pointing hand points at and the button that pulses, and uses what a marker is over: it takes
// the goods out of a marked box, racks them on a marked stand, opens a marked price label, turns
// a marked sign, steps behind a marked counter, opens a marked laptop, picks up a marked piece of
// furniture. With nothing shown it serves the customer at the till it stands behind, closes the
// shop screen whose steps are done, or waits.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class UiDriver;
class World;
}  // namespace engine

namespace game {
class Item;
class TutorialManager;
}  // namespace game

namespace sim {

class Autoplayer;
class ScriptPlayer;

struct TutorialStats {
  int lastStep = -1;            // the step the bot last saw
  double finishedSeconds = -1;  // game time the tutorial ended at, -1 while it runs
};

class AutoplayTutorial {
 public:
  AutoplayTutorial(engine::World& world, engine::UiDriver& driver, ScriptPlayer& player, Autoplayer& bot,
                   float frame)
      : world_(world), driver_(driver), player_(player), bot_(bot), frame_(frame) {}

  // The tutorial manager of the scene while the tutorial runs, else null.
  game::TutorialManager* Running();
  // One action the tutorial asks for; false when it shows nothing to do yet.
  bool Act(game::TutorialManager& tutorial);
  const TutorialStats& stats() const { return stats_; }

 private:
  bool TapPanelButton(game::TutorialManager& tutorial);
  bool FollowHint(game::TutorialManager& tutorial);
  bool TapHand();
  bool TapPulsingButton();
  // The item the first tutorial marker on screen is over, null without one.
  game::Item* Marked() const;
  bool Use(game::Item& item);
  bool TapInPlace(game::Item& item, const engine::Handle<engine::GameObject>& tapTarget);
  bool CloseShopScreen();
  void StepSeconds(float seconds);

  engine::World& world_;
  engine::UiDriver& driver_;
  ScriptPlayer& player_;
  Autoplayer& bot_;
  float frame_;
  TutorialStats stats_;
};

}  // namespace sim
