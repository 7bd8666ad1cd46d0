/*
 * Supplies the scene that the player tests share. PlayerWorld comes first: its constructor
 * registers the controls canvas builder, adds the utilities and lays the floor. MakePlayer then
 * assembles the body, wires the references between its components by hand and finishes with
 * SetData, which places it at a spawn point. It steps no frames, so a test steps some before it
 * relies on the player standing on the floor. The item helpers add things to pick up, on a layer
 * that the aim ray meets.
 */
#pragma once
// A player built in code on a floor, shaped as the player template is: the body with its
// capsule, a camera holder with the camera, the carry stack, the held-object container and the
// throw start point in front of it, and a small controls canvas. Tests drive it through the
// real touch controls or call its rules directly.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Highlight.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControls.h"
#include "game/core/Utilities.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_ControlsCanvas.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_Manager.h"
#include "game/player/Pl_UIManager.h"
#include "game/player/StackHandler.h"
#include "game/player/Throwable.h"
#include "game/stock/ClotheData.h"
#include "tests/game/stock/MessageLog.h"
#include "tests/game/stock/StockFixtures.h"
#include "tests/support/TemplateRecorder.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace player_fixtures {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kCanvasPath = "Gameplay/Player/UI/ControlsCanvas";
// Height of the camera above the player's root, which is at the soles. Tests put objects at this
// height to have them on a level aim line.
constexpr float kEyeHeight = 1.7f;

// Walls and ground are in the mask so that they block the view of what lies behind. The Player and
// TouchInput layers are left out, so the ray passes through the player's own capsule and through
// tap targets.
inline unsigned AimMask() {
  return engine::LayerMask::GetMask({"Default", "Light", "Ground", "Wall", "Stand"});
}

inline engine::RectTransform* UiRect(const std::string& name, engine::Transform& parent, Vec2 anchor,
                                     Vec2 size, Vec2 position = {}) {
  // The anchor is a fraction of the parent, with {0, 0} bottom left and {1, 0} bottom right, and
  // the position is an offset from it; that is why controls on the right have a negative x.
  GameObject* o = engine::NewUiObject(name, &parent);
  auto* rect = o->GetComponent<engine::RectTransform>();
  rect->AnchorAt(anchor, size, position);
  return rect;
}

// The controls canvas: joystick bottom left, touchpad on the right half, buttons, texts, ring.
inline void BuildControlsCanvas(GameObject& root) {
  root.AddComponent<engine::Canvas>();
  auto* canvas = root.AddComponent<game::Pl_ControlsCanvas>();
  engine::Transform& t = root.transform();
  engine::RectTransform* pad = UiRect("Touchpad", t, {1, 0}, {0, 0});
  // These replace the point anchor that UiRect has just set, so they must come after it. With a
  // size of zero beyond the anchors, the pad covers exactly the right half of the canvas.
  pad->anchorMin = {0.5f, 0};
  pad->anchorMax = {1, 1};
  pad->gameObject().AddComponent<engine::Image>()->color = engine::Color::Clear();
  canvas->touchPad = pad->gameObject().AddComponent<engine::Touchpad>();
  engine::RectTransform* stick = UiRect("Joystick", t, {0, 0}, {300, 300}, {200, 200});
  stick->gameObject().AddComponent<engine::Image>();
  stick->gameObject().AddComponent<engine::Joystick>();
  canvas->joystick = &stick->gameObject();
  const struct {
    const char* name;
    Vec2 position;
  } buttons[] = {{"JumpBtn", {-100, 100}},
                 {"SprintBtn", {-300, 100}},
                 {"CrouchBtn", {-500, 100}},
                 {"Interact", {-100, 300}}};
  // The name is used twice: as the object name, by which Find and the tests' tap paths reach the
  // button, and as the name the TouchButton is given.
  for (const auto& b : buttons) {
    engine::RectTransform* rect = UiRect(b.name, t, {1, 0}, {150, 150}, b.position);
    rect->gameObject().AddComponent<engine::Image>();
    rect->gameObject().AddComponent<engine::TouchButton>(b.name);
  }
  canvas->interactButton = &t.Find("Interact")->gameObject();
  canvas->interactButton->SetActive(false);
  engine::RectTransform* throwBtn = UiRect("ThrowBtn", t, {1, 0}, {150, 150}, {-300, 300});
  throwBtn->gameObject().AddComponent<engine::Image>();
  throwBtn->gameObject().AddComponent<engine::Button>();
  throwBtn->gameObject().SetActive(false);
  canvas->throwBtn = &throwBtn->gameObject();
  canvas->interactionInfoTxt =
      UiRect("InfoText", t, {0.5f, 0.5f}, {600, 60}, {0, -80})->gameObject().AddComponent<engine::Text>();
  engine::RectTransform* panel = UiRect("Instruction", t, {0.5f, 1}, {900, 80}, {0, -200});
  canvas->instruction = &panel->gameObject();
  canvas->instructionText =
      UiRect("Text", panel->transform(), {0.5f, 0.5f}, {900, 80})->gameObject().AddComponent<engine::Text>();
  panel->gameObject().SetActive(false);
  engine::RectTransform* ring = UiRect("Ring", t, {0.5f, 0.5f}, {80, 80});
  canvas->crossHairFillerImg = ring->gameObject().AddComponent<engine::Image>();
  canvas->crossHairFillerImg->type = engine::Image::Type::Filled;
  // A filled image shows the part given by its amount, so 0 is an empty ring and 1 a full one.
  canvas->crossHairFillerImg->SetFillAmount(0);
  canvas->crossHairFillerObj = &ring->gameObject();
  ring->gameObject().SetActive(false);
}

// Plain pointers into the world, which owns the objects. Once root is destroyed they dangle, those
// to its children included, so a test that goes on needs a new MakePlayer call.
struct Player {
  GameObject* root = nullptr;
  game::Pl_Manager* manager = nullptr;
  game::Pl_Controller* controller = nullptr;
  engine::CharacterController* capsule = nullptr;
  game::Pl_InteractionsDetector* detector = nullptr;
  game::Pl_InteractionsManager* hands = nullptr;
  game::Pl_UIManager* ui = nullptr;
  game::StackHandler* stack = nullptr;
  GameObject* camera = nullptr;
  GameObject* holder = nullptr;
  game::Pl_ControlsCanvas* canvas() const { return ui->controlsCanvas.get(); }
};

// Builds the player and sets it up at the spawn point, as the gameplay manager does.
inline Player MakePlayer(engine::World& world, Vec3 spawn = {0, 0, 0}, float yaw = 0) {
  Player p;
  p.root = world.CreateObject("Player");
  p.root->layer = engine::Layers::NameToLayer("Player");
  p.capsule = p.root->AddComponent<engine::CharacterController>();
  // Centred one unit up, a capsule 2 high has its lower end at the root, so a spawn position is
  // the point the player stands on.
  p.capsule->SetCenter({0, 1, 0});
  p.capsule->SetRadius(0.4f);
  p.manager = p.root->AddComponent<game::Pl_Manager>();
  p.controller = p.root->AddComponent<game::Pl_Controller>();
  p.ui = p.root->AddComponent<game::Pl_UIManager>();
  p.detector = p.root->AddComponent<game::Pl_InteractionsDetector>();
  p.hands = p.root->AddComponent<game::Pl_InteractionsManager>();
  p.holder = world.CreateObject("CameraHolder", &p.root->transform());
  p.camera = world.CreateObject("Camera", &p.holder->transform());
  // The camera is a grandchild of the body, so turning the root turns the view left and right. The
  // hand container, the stack and the throw point hang under the camera and so follow the view.
  p.camera->transform().SetLocalPosition({0, kEyeHeight, 0});
  p.camera->AddComponent<engine::Camera>();
  GameObject* container = world.CreateObject("PickedItemContainer", &p.camera->transform());
  container->transform().SetLocalPosition({0.3f, -0.4f, 0.8f});
  GameObject* stack = world.CreateObject("Stack", &p.camera->transform());
  stack->transform().SetLocalPosition({0, -0.6f, 0.7f});
  p.stack = stack->AddComponent<game::StackHandler>();
  GameObject* throwStart = world.CreateObject("ThrowStartPoint", &p.camera->transform());
  throwStart->transform().SetLocalPosition({0, 0, 1});
  p.controller->controller = p.capsule;
  p.controller->camera = p.camera;
  p.controller->cameraHolder = p.holder;
  p.detector->fpsCamera = p.camera;
  p.detector->rayRange = 4;
  p.detector->interactionsLayerMask = AimMask();
  p.detector->throwDetectionMask = AimMask();
  p.hands->pickedItemContainer = container;
  p.hands->stack = p.stack;
  p.hands->throwStartPoint = throwStart;
  GameObject* spawnPoint = world.CreateObject("SpawnPoint");
  spawnPoint->transform().SetPosition(spawn);
  spawnPoint->transform().SetEulerAngles({0, yaw, 0});
  // SetData comes after the references are wired, so they are in place when it runs. A yaw of 90
  // makes the player face +x.
  p.manager->SetData(spawnPoint);
  return p;
}

// A product item lying loose in the world, pickable and throwable, with a body and a box collider.
inline game::ClotheData* MakeLooseItem(engine::World& world, game::ClotheDataType type,
                                       game::ClotheWearType wear, Vec3 position) {
  game::ClotheData* item = stock_fixtures::MakeProduct(world, type, wear);
  GameObject& o = item->gameObject();
  o.layer = engine::Layers::NameToLayer("Light");
  o.transform().SetPosition(position);
  o.AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.2f, 0.4f});
  o.AddComponent<engine::Rigidbody>();
  auto* pickable = o.AddComponent<game::PickableItem>();
  pickable->infoName = item->Name;
  pickable->instruction = "Tap to pick up";
  pickable->meshContainer = item->packMesh;
  pickable->highlighter = item->clothe->highlighter;
  o.AddComponent<game::Throwable>();
  item->pickable = pickable;
  return item;
}

// A loose object that goes into the hand, not onto the stack.
inline game::PickableItem* MakeHandObject(engine::World& world, Vec3 position, bool throwable = true) {
  GameObject* o = world.CreateObject("Crate");
  o->layer = engine::Layers::NameToLayer("Light");
  o->transform().SetPosition(position);
  o->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  o->AddComponent<engine::Rigidbody>();
  auto* pickable = o->AddComponent<game::PickableItem>();
  pickable->meshContainer = world.CreateObject("Mesh", &o->transform());
  pickable->inHandPosition = {0, 0, 0.2f};
  pickable->infoName = "Crate";
  // Passing false gives an object that can be picked up but carries no Throwable.
  if (throwable) o->AddComponent<game::Throwable>();
  return pickable;
}

// Settle steps a fixed number of frames and does not check for contact. Twenty suit a player made
// at floor level; from 4 units up the sink of 0.1 a tick takes 40 ticks, which is 0.8 s or 48
// frames.
class PlayerWorld : public testing_support::TestWorld {
 protected:
  // Length of one fixed tick in seconds; one direct PlayerMovement call covers this much time.
  static constexpr float kTick = 0.02f;

  PlayerWorld() {
    // Registered here so that the canvas builder is in place before a test can make a player.
    canvasTemplate.Add(kCanvasPath, BuildControlsCanvas);
    world().CreateObject("Utilities")->AddComponent<game::Utilities>();
    floor = world().CreateObject("Floor");
    floor->layer = engine::Layers::NameToLayer("Ground");
    // One unit thick and centred at -0.5, the floor has its top at y = 0 and reaches 30 units each
    // way.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    messages = world().CreateObject("Messages")->AddComponent<stock_fixtures::MessageLog>();
  }

  // A wall of the given size centred at `position`.
  GameObject* Wall(Vec3 position, Vec3 size) {
    GameObject* wall = world().CreateObject("Wall");
    wall->layer = engine::Layers::NameToLayer("Wall");
    wall->transform().SetPosition(position);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    return wall;
  }
  // Steps until the player's capsule rests on the floor.
  void Settle(int frames = 20) { StepFrames(frames); }

  testing_support::TemplateRecorder canvasTemplate;
  GameObject* floor = nullptr;
  stock_fixtures::MessageLog* messages = nullptr;
  // world() can be used here because the base class is constructed before the members.
  testing_support::UiDriver driver{world()};
};

}  // namespace player_fixtures
