// The player's controls canvas: the joystick bottom left, the look touchpad over the right part
// with the buttons on it, the crosshair with the aimed object's name and the hold ring in the
// middle, and the instruction line at the bottom. A place's position is that of the corner or
// edge it is anchored to.
#include <algorithm>
#include <memory>

#include "content/player/PlayerTemplates.h"
#include "content/templates/Icons.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchControls.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_ControlsCanvas.h"
#include "game/player/Pl_InteractionsDetector.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::Place;

namespace {

constexpr int kSortingOrder = 5;  // under the gameplay canvases
const Color kControl = ui::style::kGlass;  // dark glass: reads over a bright shop
const Color kAction = Color::Hex(0x2E7D32, 0.85f);

engine::Image& Round(GameObject& object) {
  auto* image = object.GetComponent<engine::Image>();
  image->cornerRadius = ui::style::kRound;
  return *image;
}

// A round face: the icon with the caption small below it.
void Face(GameObject& panel, Vec2 size, Icon icon, engine::Text& caption) {
  Round(panel);
  AddIcon(panel, icon, {{0.5f, 0.5f}, Vec2{size.y, size.y} * 0.42f, {0, size.y * 0.1f}});
  caption.fontSize = ui::style::kSmallest;
  caption.minFontSize = ui::style::kSmallest * 0.5f;
  engine::RectOf(caption.gameObject()).AnchorAt({0.5f, 0}, {size.x * 0.9f, size.y * 0.3f}, {0, size.y * 0.08f});
}

// A round control held by a finger.
GameObject& Control(GameObject& parent, const char* name, const Place& place, const char* caption, Icon icon,
                    Color color = kControl) {
  GameObject& panel = ui::Panel(parent, name, place, color);
  Face(panel, place.size, icon, ui::Label(panel, "Label", {}, caption));
  panel.AddComponent<engine::TouchButton>(name);
  return panel;
}

std::shared_ptr<const engine::AnimatorController> CrosshairController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    const int layer = c->AddLayer("Base");
    c->AddState(layer, "NoAim");
    c->AddState(layer, "Aim");
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

void BuildControlsCanvas(GameObject& root) {
  ui::MakeCanvas(root, kSortingOrder);
  ui::KeepLeftToRight(root);  // the thumbs' places do not change with the language
  auto* canvas = root.AddComponent<game::Pl_ControlsCanvas>();

  // First, so that every control lies over it.
  GameObject& pad = ui::Panel(root, game::Pl_Controller::kTouchpad, {}, Color::Clear());
  auto* padRect = pad.GetComponent<engine::RectTransform>();
  padRect->anchorMin = {0.4f, 0};
  padRect->anchorMax = {1, 1};
  padRect->sizeDelta = {0, 0};
  canvas->touchPad = pad.AddComponent<engine::Touchpad>();

  // The joystick: a light ring round a glass well, the knob on top.
  GameObject& stick =
      ui::Panel(root, game::Pl_Controller::kJoystick, {{0, 0}, {340, 340}, {90, 90}}, Color::Hex(0xFFFFFF, 0.3f));
  Round(stick);
  Round(ui::Panel(stick, "Well", {{0.5f, 0.5f}, {312, 312}}, kControl)).raycastTarget = false;
  auto* joystick = stick.AddComponent<engine::Joystick>();
  GameObject& knob = ui::Panel(stick, "Handle", {{0.5f, 0.5f}, {140, 140}}, Color::Hex(0xFFFFFF, 0.85f));
  Round(knob).shadow = true;
  joystick->handle = knob.GetComponent<engine::RectTransform>();
  canvas->joystick = &stick;

  Control(root, game::Pl_Controller::kSprintButton, {{0, 0}, {150, 150}, {480, 80}}, "Run", Icon::Run);
  Control(root, game::Pl_Controller::kJumpButton, {{1, 0}, {170, 170}, {-60, 60}}, "Jump", Icon::Jump);
  Control(root, game::Pl_Controller::kCrouchButton, {{1, 0}, {150, 150}, {-70, 250}}, "Crouch", Icon::Crouch);
  canvas->interactButton = &Control(root, game::Pl_InteractionsDetector::kInteractButton,
                                    {{1, 0.5f}, {200, 200}, {-60, 40}}, "Use", Icon::Use, kAction);
  canvas->interactButton->SetActive(false);
  const Place throwPlace{{1, 0.5f}, {160, 160}, {-80, 260}};
  GameObject& throwBtn = ui::Button(root, "ThrowBtn", throwPlace, "Throw", Color::Hex(0xEF6C00, 0.85f)).gameObject();
  Face(throwBtn, throwPlace.size, Icon::Throw,
       *throwBtn.transform().Find("Label")->gameObject().GetComponent<engine::Text>());
  throwBtn.SetActive(false);
  canvas->throwBtn = &throwBtn;

  GameObject& crosshair = ui::Panel(root, "Crosshair", {{0.5f, 0.5f}, {14, 14}}, Color::Hex(0xFFFFFF, 0.9f));
  Round(crosshair).raycastTarget = false;
  auto* crosshairAnim = crosshair.AddComponent<engine::Animator>();
  crosshairAnim->SetController(CrosshairController());
  canvas->crosshairAnim = crosshairAnim;
  canvas->interactionInfoTxt =
      &ui::Label(root, "InteractionInfo", {{0.5f, 0.5f}, {900, 60}, {0, -70}}, "", 38);

  GameObject& ring =
      ui::Panel(root, "CrossHairFiller", {{0.5f, 0.5f}, {110, 110}}, Color::Hex(0xFFD447, 0.9f));
  auto* fill = ring.GetComponent<engine::Image>();
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Radial360;
  fill->fillOrigin = 2;
  fill->raycastTarget = false;
  fill->SetFillAmount(0);
  ring.SetActive(false);
  canvas->crossHairFillerObj = &ring;
  canvas->crossHairFillerImg = fill;

  GameObject& instruction =
      ui::Panel(root, "Instruction", {{0.5f, 0}, {1000, 86}, {0, 250}}, Color::Hex(0x263238, 0.8f));
  instruction.GetComponent<engine::Image>()->raycastTarget = false;
  canvas->instructionText = &ui::Label(instruction, "Text", {{0.5f, 0.5f}, {960, 80}}, "", 40);
  instruction.SetActive(false);
  canvas->instruction = &instruction;
}

}  // namespace

void RegisterControlsCanvas() { engine::Resources::Register(kControlsCanvasPath, BuildControlsCanvas); }

}  // namespace content
