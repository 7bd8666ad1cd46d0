// The player: a capsule with the first-person camera, low-poly arms and the carry points in
// front of it; and its controls canvas.
#include "content/player/PlayerTemplates.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/audio/SoundBank.h"
#include "content/models/Shapes.h"
#include "content/templates/Geometry.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/Utilities.h"
#include "game/player/Pl_AnimController.h"
#include "game/player/Pl_AnimationEvents.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_Manager.h"
#include "game/player/Pl_UIManager.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClotheData.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// Body and view.
constexpr float kCapsuleHeight = 1.8f;
constexpr float kCapsuleRadius = 0.35f;
// Measured from the feet, 0.2 below the capsule's top.
constexpr float kEyeHeight = 1.6f;
constexpr float kAimRange = 3.5f;

// Where things sit in front of the camera (camera space).
constexpr Vec3 kArmsPosition{0, -0.26f, 0.42f};
constexpr Vec3 kHeldPosition{0, -0.38f, 0.8f};
constexpr Vec3 kStackPosition{0, -0.62f, 0.62f};
// With a level view this lies 0.9 ahead of the body's axis, 0.55 beyond the capsule's radius, so a
// throw starts outside the player's own collider.
constexpr Vec3 kThrowStart{0, -0.15f, 0.9f};

unsigned AimLayers() {
  return engine::LayerMask::GetMask(
      {"Default", "Light", "Interactable", "Stand", "Ground", "Wall", "Customer", "Throwable"});
}
// The aim layers without "Throwable": a loose item can be aimed at but does not count in the
// throw's detection. A layer added to one list usually needs a decision for the other.
unsigned ThrowStopLayers() {
  return engine::LayerMask::GetMask(
      {"Default", "Light", "Interactable", "Stand", "Ground", "Wall", "Customer"});
}

// A clip here carries only its name, timing, looping and events, no keyframes; the visible motion
// comes from the rig set up in AddArmsRig.
engine::ClipRef Clip(const char* name, float length, bool loop,
                     std::vector<engine::AnimationEvent> events = {}) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  clip->events = std::move(events);
  return clip;
}

// The arms' layers by the indices the arms' code uses: 0 walking, 2 throw and grab, 4 closed
// fists while carrying, 5 the head shake; 1 and 3 are the idle sway and the carrying pose the
// front end blends in.
std::shared_ptr<const engine::AnimatorController> ArmsController() {
  using Mode = engine::AnimatorCondition::Mode;
  // Built on the first call and shared afterwards, so it must hold nothing that belongs to one
  // player.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("isWalking", engine::AnimatorParameterType::Bool);
    c->AddParameter("WalkSpeed", engine::AnimatorParameterType::Float, 1);
    // Layers are numbered in the order they are added, and other code addresses them by index. Add
    // new ones after HeadShake, or the numbers listed above shift.
    const int base = c->AddLayer("Base");
    c->AddState(base, "Idle", Clip("ArmsIdle", 2, true));
    c->AddState(base, "Walk", Clip("ArmsWalk", 0.8f, true));
    c->AddTransition(base, "Idle", "Walk", {{"isWalking", Mode::If}});
    c->AddTransition(base, "Walk", "Idle", {{"isWalking", Mode::IfNot}});
    c->AddState(c->AddLayer("Sway"), "Sway", Clip("ArmsSway", 3, true));
    // No transition leads into Throw or Grab, so code has to start them by state name. The way
    // back to Empty lists no condition, so no parameter has to be set for it.
    const int actions = c->AddLayer("Actions");
    c->AddState(actions, "Empty");
    c->AddState(actions, "Throw", Clip("ArmsThrow", 0.5f, false));
    c->AddState(actions, "Grab", Clip("ArmsGrab", 0.4f, false));
    c->AddTransition(actions, "Throw", "Empty", {}, true, 1);
    c->AddTransition(actions, "Grab", "Empty", {}, true, 1);
    c->AddState(c->AddLayer("CarryPose"), "Carry", Clip("ArmsCarry", 1, true));
    c->AddState(c->AddLayer("ClosedFists", 0), "Fists", Clip("ArmsFists", 1, true));
    const int shake = c->AddLayer("HeadShake", 0);
    c->AddState(shake, "Empty");
    // The event sits at 1.2, the clip's full length, so it marks the end of the shake. Change both
    // numbers together: an event past the length would lie outside the clip.
    c->AddState(shake, "No", Clip("HeadNo", 1.2f, false, {{1.2f, "SayNoDisable"}}));
    c->AddTransition(shake, "No", "Empty", {}, true, 1);
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

// The window poses the arms from their animator: a bob while walking, the forearms raised
// under a load (the closed-fists layer) and swung by the throw and grab clips.
void AddArmsRig(GameObject& arms, GameObject* leftForearm, GameObject* rightForearm) {
  auto* rig = arms.AddComponent<engine::CharacterRig>();
  rig->SetLimb(engine::Limb::Hips, &arms);
  rig->SetLimb(engine::Limb::LowerArmLeft, leftForearm);
  rig->SetLimb(engine::Limb::LowerArmRight, rightForearm);
  // These strings must match the parameter, layer and state names given in ArmsController; the
  // compiler cannot catch a rename on one side only.
  rig->drives.walkSpeed = "WalkSpeed";
  rig->drives.carryLayer = "ClosedFists";
  rig->drives.throwState = "Throw";
  rig->drives.grabState = "Grab";
  // Taken from the arms' animation code rather than repeated, so that the rig and that code share
  // one scale.
  rig->walkSpeedScale = game::Pl_AnimController::kWalkSpeedScale;
  rig->bobHeight = 0.012f;
}

// A first-person forearm, elbow at -z and wrist at +z about its middle: a rounded sleeve with a
// turned cuff, the hand beyond it, fingers together and the thumb on the inner side.
std::shared_ptr<const engine::Mesh> ForearmMesh(float side, Color sleeve, Color skin) {
  using engine::Primitives;
  engine::Mesh m;
  // Capsules and cylinders stand along y; the 90 degree turn about x lays them along z, the
  // forearm's length. The 0.9 is applied on top to flatten the sleeve a little.
  m.Append(Primitives::Capsule(0.05f, 0.44f, 12, 3), At({0, 0, 0}, {90, 0, 0}, {1, 1, 0.9f}), sleeve);
  // Its radius is 0.003 more than the sleeve's, which keeps the cuff's surface outside the sleeve
  // instead of coinciding with it.
  m.Append(Primitives::Cylinder(0.053f, 0.05f, 12), At({0, 0, 0.17f}, {90, 0, 0}, {1, 1, 0.9f}),
           Shade(sleeve, 0.75f));
  m.Append(Primitives::Capsule(0.032f, 0.09f, 10, 3), At({0, 0, 0.22f}, {90, 0, 0}, {1, 1, 0.8f}), skin);  // wrist
  m.Append(Primitives::Box({0.08f, 0.03f, 0.085f}), At({0, -0.002f, 0.27f}), skin);  // palm
  // abs(2i - 3) runs 3, 1, 1, 3, so the outer fingers are 0.057 long and the middle two 0.069.
  // Their x runs from -0.03 to 0.03, the same for either hand, and 100 degrees instead of 90 bends
  // them slightly off the forearm's line.
  for (int i = 0; i < 4; ++i)
    m.Append(Primitives::Capsule(0.0095f, 0.075f - 0.006f * static_cast<float>(std::abs(2 * i - 3)), 6, 2),
             At({-0.03f + 0.02f * static_cast<float>(i), -0.006f, 0.335f}, {100, 0, 0}), skin);
  // The one part that depends on `side`: the left arm (-1) gets its thumb at x = 0.045, the right
  // at -0.045, both toward the middle of the view.
  m.Append(Primitives::Capsule(0.011f, 0.06f, 6, 2), At({-side * 0.045f, -0.004f, 0.27f}, {90, side * 35, 0}),
           skin);  // the thumb
  // After the last append, so that the bounds take in the fingers and thumb too.
  m.RecalculateBounds();
  return std::make_shared<const engine::Mesh>(std::move(m));
}

// Hangs the arms under the camera so they follow the view, then links them with the components on
// the root. Pl_AnimController and Pl_InteractionsManager must already be on the root, since they
// are looked up here and the first is used unchecked.
void BuildArms(GameObject& root, GameObject& camera) {
  GameObject& arms = AddPoint(camera, "Arms", kArmsPosition);
  auto* animator = arms.AddComponent<engine::Animator>();
  animator->SetController(ArmsController());
  auto* events = arms.AddComponent<game::Pl_AnimationEvents>();
  const Color sleeve = Color::Hex(0x37474F);
  const Color skin = Color::Hex(0xE0AC8A);
  GameObject* forearms[2] = {};
  for (float side : {-1.0f, 1.0f}) {
    GameObject& forearm = AddPoint(arms, side < 0 ? "LeftArm" : "RightArm", Vec3{side * 0.22f, -0.005f, 0});
    // At the camera their shadow would fall out of sight: no shadow draw for them.
    forearm.AddComponent<engine::MeshRenderer>(ForearmMesh(side, sleeve, skin), engine::Material{})->castShadows =
        false;
    forearms[side < 0 ? 0 : 1] = &forearm;
  }
  // The rig needs both forearms, so this waits for the loop; index 0 is the left one.
  AddArmsRig(arms, forearms[0], forearms[1]);
  // Runs once the forearms are attached, because the recursive change reaches only children that
  // exist by then.
  game::Utilities::ChangeLayersRecursively(arms.transform(), game::ClotheData::kLayerInPlayerHand);
  auto* anim = root.GetComponent<game::Pl_AnimController>();
  anim->anim = animator;
  // Links back to the root's components, as the events object sits on the arms beside the
  // animator.
  events->p_AnimController = anim;
  events->p_InteractionsManager = root.GetComponent<game::Pl_InteractionsManager>();
}

// Assembles the player in three steps: components on the root, then the camera with its arms and
// carry points, then the references between them. The root's origin is at the feet.
void BuildPlayer(GameObject& root) {
  root.layer = engine::Layers::NameToLayer("Player");
  auto* capsule = root.AddComponent<engine::CharacterController>();
  capsule->SetHeight(kCapsuleHeight);
  capsule->SetRadius(kCapsuleRadius);
  // Half the height up, so the capsule spans 0 to 1.8 and its bottom rests at the root's origin.
  capsule->SetCenter({0, kCapsuleHeight / 2, 0});
  root.AddComponent<game::Pl_Manager>();
  auto* controller = root.AddComponent<game::Pl_Controller>();
  root.AddComponent<game::Pl_AnimController>();
  root.AddComponent<game::Pl_UIManager>();
  auto* detector = root.AddComponent<game::Pl_InteractionsDetector>();
  auto* hands = root.AddComponent<game::Pl_InteractionsManager>();

  // The holder stays at the feet and the camera sits at eye height inside it, giving the
  // controller two separate transforms to work with.
  GameObject& holder = AddPoint(root, "CameraHolder", Vec3{});
  GameObject& camera = AddPoint(holder, "Camera", Vec3{0, kEyeHeight, 0});
  camera.tag = "MainCamera";
  // Close enough not to cut the sleeves, whose near ends come to about 0.2 from the camera.
  camera.AddComponent<engine::Camera>()->nearClipPlane = 0.05f;
  // Must follow the AddComponent calls above, as BuildArms looks two of those components up on the
  // root.
  BuildArms(root, camera);
  // This point and the next two are children of the camera, so whatever is carried, and the start
  // of a throw, turn with the view.
  GameObject& held = AddPoint(camera, "PickedItemContainer", kHeldPosition);
  GameObject& stack = AddPoint(camera, "Stack", kStackPosition);
  GameObject& throwStart = AddPoint(camera, "ThrowStartPoint", kThrowStart);

  controller->controller = capsule;
  controller->camera = &camera;
  controller->cameraHolder = &holder;
  controller->rightFoodClip = engine::AudioClips::Find(kRightFootSound);
  controller->leftFoodClip = engine::AudioClips::Find(kLeftFootSound);
  detector->fpsCamera = &camera;
  detector->rayRange = kAimRange;
  detector->interactionsLayerMask = AimLayers();
  detector->throwDetectionMask = ThrowStopLayers();
  hands->pickedItemContainer = &held;
  hands->stack = stack.AddComponent<game::StackHandler>();
  hands->throwStartPoint = &throwStart;
}

}  // namespace

// Registers the builders under their resource paths; no player is built by this call itself. The
// controls canvas is a separate resource, registered here so that one call covers both.
void RegisterPlayer() {
  engine::Resources::Register(kPlayerPath, BuildPlayer);
  RegisterControlsCanvas();
}

}  // namespace content
