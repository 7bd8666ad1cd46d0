// The tutorial: its canvas over every other of the game (the loading screen aside), with the
// blocker behind its panels, the welcome and congratulation panels, the look and walk hints over
// the touch controls they are about, and the instruction box under the top bar, clear of the
// shop screen's tabs and its close button so that it stays readable while the player buys.
#include "content/progression/ProgressionTemplates.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TextTables.h"
#include "game/progression/TutorialBtnChecker.h"
#include "game/progression/TutorialManager.h"
#include "game/progression/TutorialUi.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace style = ui::style;

namespace {

constexpr int kSortingOrder = 30;  // over the shop screen (20), under the loading screen
const Color kBlockerColor = Color::Hex(0x000000, 0.55f);
const Color kMarkColor = Color::Hex(0xFFC400);  // the markers' colour: what the tutorial points with

std::shared_ptr<const engine::AnimatorController> ScaleController(const char* state, bool loop,
                                                                  std::vector<engine::TransformTrack::Key> keys) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = state;
  clip->loop = loop;
  clip->length = keys.back().time;
  clip->tracks.push_back({"", engine::TransformTrack::Property::Scale, std::move(keys)});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(controller->AddLayer("Base"), state, clip);
  return controller;
}

// A gentle, endless swell that draws the eye.
const std::shared_ptr<const engine::AnimatorController>& PulseController() {
  static const auto controller = ScaleController(
      game::TutorialBtnChecker::kPulseState.data(), true,
      {{0, Vec3::One()}, {0.45f, Vec3{1.12f, 1.12f, 1}}, {0.9f, Vec3::One()}});
  return controller;
}

// The instruction box pops when a new step's text comes.
const std::shared_ptr<const engine::AnimatorController>& StepController() {
  static const auto controller =
      ScaleController(game::TutorialManager::kUpdateState.data(), false,
                      {{0, Vec3{0.9f, 0.9f, 1}}, {0.18f, Vec3{1.06f, 1.06f, 1}}, {0.35f, Vec3::One()}});
  return controller;
}

// The shop screen's rings swell less: the gaps round its widgets are narrow.
const std::shared_ptr<const engine::AnimatorController>& RingPulseController() {
  static const auto controller = ScaleController(
      game::TutorialBtnChecker::kPulseState.data(), true,
      {{0, Vec3::One()}, {0.45f, Vec3{1.03f, 1.03f, 1}}, {0.9f, Vec3::One()}});
  return controller;
}

void Pulse(GameObject& object) { object.AddComponent<engine::Animator>()->SetController(PulseController()); }

GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

// A panel that lets every tap through to what lies under it.
GameObject& SeeThrough(GameObject& object) {
  object.GetComponent<engine::Image>()->raycastTarget = false;
  return object;
}

GameObject& BuildWelcomePanel(GameObject& root, game::TutorialUi& ui) {
  GameObject& panel = Hidden(ui::Panel(root, "WelcomePanel", {{0.5f, 0.5f}, {1200, 680}}, style::kSurface));
  ui::Label(panel, "Title", {{0.5f, 1}, {1100, 110}, {0, -40}}, "Welcome to your new clothes shop!", style::kHeading)
      .color = kMarkColor;
  ui.welcomeDesc1.Reset(&ui::Label(panel, "Description1", {{0.5f, 0.55f}, {1060, 260}},
                                   "Fill the racks, set your prices and serve your customers at the till. "
                                   "Every sale grows your shop.",
                                   style::kBody)
                             .gameObject());
  ui.welcomeDesc2.Reset(&Hidden(ui::Label(panel, "Description2", {{0.5f, 0.55f}, {1060, 260}},
                                          "A few short steps show you how. Follow the yellow markers and the "
                                          "instructions at the top of the screen.",
                                          style::kBody)
                                    .gameObject()));
  ui.welcomeBtn1.Reset(&ui::Button(panel, "NextBtn", {{0.5f, 0}, {360, 110}, {0, 50}}, "Next", style::kAccept));
  ui.welcomeBtn2.Reset(&ui::Button(panel, "StartBtn", {{0.5f, 0}, {360, 110}, {190, 50}}, "Start", style::kAccept));
  Hidden(ui.welcomeBtn2->gameObject());
  ui.skipBtn.Reset(
      &ui::Button(panel, "SkipBtn", {{0.5f, 0}, {360, 110}, {-190, 50}}, "Skip tutorial", style::kNeutral));
  Hidden(ui.skipBtn->gameObject());

  // Over the whole panel, so that only its own two buttons take taps.
  GameObject& confirm = Hidden(ui::FullScreen(panel, "SkipConfirm", Color::Hex(0x1C2630, 0.97f)));
  ui::Label(confirm, "Question", {{0.5f, 0.62f}, {1060, 260}},
            "Skip the tutorial? Its steps and markers will not come back.", style::kBody);
  ui.skipYesBtn.Reset(&ui::Button(confirm, "YesBtn", {{0.5f, 0}, {300, 110}, {-180, 50}}, "Yes", style::kWarn));
  ui.skipNoBtn.Reset(&ui::Button(confirm, "NoBtn", {{0.5f, 0}, {300, 110}, {180, 50}}, "No", style::kNeutral));
  ui.skipConfirm.Reset(&confirm);
  return panel;
}

GameObject& BuildCongratulationPanel(GameObject& root, game::TutorialUi& ui) {
  GameObject& panel =
      Hidden(ui::Panel(root, "CongratulationPanel", {{0.5f, 0.5f}, {1100, 560}}, style::kSurface));
  ui::Label(panel, "Title", {{0.5f, 1}, {1000, 110}, {0, -40}}, "Your first sale!", style::kHeading).color =
      kMarkColor;
  ui::Label(panel, "Description", {{0.5f, 0.55f}, {1000, 220}},
            "The customer paid and the cash is yours. Now order new stock and a second rack on the laptop.",
            style::kBody);
  ui.congratulationBtn.Reset(
      &ui::Button(panel, "ContinueBtn", {{0.5f, 0}, {360, 110}, {0, 50}}, "Continue", style::kAccept));
  return panel;
}

// A hint over the controls it is about, pulsing; taps go through it to them.
GameObject& BuildHint(GameObject& root, const char* name, const ui::Place& place, const char* arrows,
                      const char* text) {
  GameObject& hint = Hidden(SeeThrough(ui::Panel(root, name, place, style::kSurface)));
  ui::Label(hint, "Arrows", {{0.5f, 1}, {place.size.x, 80}, {0, -10}}, arrows, 64).color = kMarkColor;
  ui::Label(hint, "Text", {{0.5f, 0}, {place.size.x - 30, 80}, {0, 12}}, text, style::kBody);
  Pulse(hint);
  return hint;
}

void BuildInstructionBox(GameObject& root, game::TutorialManager& manager) {
  // Right of the shop screen's main tabs and left of its close button.
  GameObject& box = SeeThrough(ui::Panel(root, "InstructionBox", {{1, 1}, {860, 124}, {-260, -138}}, style::kSurface));
  GameObject& badge = SeeThrough(ui::Panel(box, "Badge", {{0, 0.5f}, {128, 96}, {14, 0}}, kMarkColor));
  manager.instructionCountText.Reset(&ui::Label(badge, "Count", {{0.5f, 0.5f}, {120, 90}}, "", 40));
  manager.instructionCountText->color = Color::Hex(0x263238);
  manager.instructionInfoText.Reset(&ui::Label(box, "Text", {{0, 0.5f}, {690, 116}, {158, 0}}, "", 34,
                                               engine::TextAnchor::MiddleLeft));
  manager.instructionInfoText->minFontSize = style::kSmallest;  // readable at arm's length
  auto* anim = box.AddComponent<engine::Animator>();
  anim->SetController(StepController());
  manager.stepAnim.Reset(anim);
}

void BuildTutorialManager(GameObject& root) {
  ui::MakeCanvas(root, kSortingOrder);
  auto* manager = root.AddComponent<game::TutorialManager>();
  auto* tutorialUi = root.AddComponent<game::TutorialUi>();
  // Only the length counts (the counter runs to it less two); the texts shown are the table's.
  for (const game::LevelsTransData& text : game::RuntimeLanguageUpdater::instance()->tutorialDataSO.levelsTransData())
    manager->instructions.emplace_back(text.In(game::Languages::English));
  BuildInstructionBox(root, *manager);
  manager->blocker.Reset(&Hidden(ui::FullScreen(root, "Blocker", kBlockerColor)));
  manager->tutorialObjects.emplace_back(&BuildWelcomePanel(root, *tutorialUi));
  manager->tutorialObjects.emplace_back(&BuildHint(root, "LookHint", {{0.72f, 0.55f}, {700, 190}}, "\u25C0   \u25B6",
                                                   "Swipe here to look around"));
  manager->tutorialObjects.emplace_back(&BuildHint(root, "WalkHint", {{0, 0}, {560, 190}, {40, 460}}, "\u25BC",
                                                   "Move the joystick to walk"));
  manager->tutorialObjects.emplace_back(&BuildCongratulationPanel(root, *tutorialUi));
}

}  // namespace

void AddTutorialPulse(GameObject& button, int stepId) {
  Pulse(button);
  auto* animator = button.GetComponent<engine::Animator>();
  animator->SetEnabled(false);
  auto* checker = button.AddComponent<game::TutorialBtnChecker>();
  checker->anim.Reset(animator);
  checker->trans.Reset(&button);
  checker->stepId = stepId;
}

GameObject& AddTutorialHand(GameObject& widget) {
  // A ring just outside the widget, in the gap round it: it points without covering what lies
  // next to it (a tile's amount above its button, the neighbouring tab, the cart's total).
  constexpr float kGap = 1, kWidth = 7;  // within the 10 units between the shop screen's widgets
  GameObject& ring = SeeThrough(ui::Panel(widget, "TutHand", {}, Color::Clear()));
  ring.GetComponent<engine::RectTransform>()->Stretch();
  const float reach = kGap + kWidth;
  const struct {
    const char* name;
    engine::Vec2 anchorMin, anchorMax, pivot, size, position;
  } edges[] = {
      {"Top", {0, 1}, {1, 1}, {0.5f, 0}, {2 * reach, kWidth}, {0, kGap}},
      {"Bottom", {0, 0}, {1, 0}, {0.5f, 1}, {2 * reach, kWidth}, {0, -kGap}},
      {"Left", {0, 0}, {0, 1}, {1, 0.5f}, {kWidth, 2 * kGap}, {-kGap, 0}},
      {"Right", {1, 0}, {1, 1}, {0, 0.5f}, {kWidth, 2 * kGap}, {kGap, 0}},
  };
  for (const auto& e : edges) {
    auto* rect = SeeThrough(ui::Panel(ring, e.name, {}, kMarkColor)).GetComponent<engine::RectTransform>();
    rect->anchorMin = e.anchorMin, rect->anchorMax = e.anchorMax, rect->pivot = e.pivot;
    rect->sizeDelta = e.size, rect->anchoredPosition = e.position;
  }
  ring.AddComponent<engine::Animator>()->SetController(RingPulseController());
  return Hidden(ring);
}

void RegisterTutorial() { engine::Resources::Register(kTutorialManagerPath, BuildTutorialManager); }

}  // namespace content
