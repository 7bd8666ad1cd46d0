#pragma once
// Leads a new player through one cycle of the shop. It answers every change of the stored
// tutorial step: shows the step's panel or hint, the instruction box with its text and counter,
// the shop screen's pointing hands, and the markers on what the step asks the player to use.
// The actions that complete the steps belong to the objects they are done with; each moves the
// step on itself. The markers follow the shop as it changes: a box that arrives late is marked
// when it comes, the sign again when the shop is closed while customers are awaited, the laptop
// again while the shop screen is closed during the buying steps. Past the last step the manager
// removes itself.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class HudCanvas;
class Item;

class TutorialManager : public engine::Component {
 public:
  static constexpr float kStartDelay = 0.5f;  // the saved shop is in place by then
  static constexpr std::string_view kUpdateState = "Update";
  static constexpr int kHands = 4;
  static constexpr int kFirstHandStep = 11;  // hand i shows during step 11 + i
  static constexpr int kWelcomeObject = 0, kLookHint = 1, kWalkHint = 2, kCongratulationObject = 3;

  engine::Handle<engine::GameObject> blocker;
  std::vector<engine::Handle<engine::GameObject>> tutorialObjects;
  engine::Handle<engine::Animator> stepAnim;
  engine::Handle<engine::Text> instructionInfoText, instructionCountText;
  // The steps' texts in English (those shown come from the tutorial table, text number step + 1);
  // only the length counts: the counter runs to the length - 2.
  std::vector<std::string> instructions;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // On OnTutorialStepUpdate, and once kStartDelay after the start: applies the stored step.
  void UpdateTutorial();
  void SetTutorialObject(int step);
  void SetTutorialInstructions(int step);
  void SetHudTutCount(HudCanvas& hudCanvas) const;
  int InstructionTotal() const { return std::max(0, static_cast<int>(instructions.size()) - 2); }

  // What the markers point at now (at most two things at once), null where none.
  const std::array<engine::Handle<Item>, 2>& marked() const { return marked_; }

 private:
  // The items the applied step points at in the shop as it is now.
  std::array<Item*, 2> Wanted(int step) const;
  void MarkOnly(const std::array<Item*, 2>& wanted);
  void ShowHands();
  bool ShopScreenShown() const;

  bool started_ = false;
  int step_ = -1;  // the step applied, -1 before the first
  bool shopScreenShown_ = false;
  std::array<engine::Handle<Item>, 2> marked_;
  engine::Handle<engine::GameObject> shopScreen_;
};

}  // namespace game
