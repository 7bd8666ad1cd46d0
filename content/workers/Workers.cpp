// The worker templates and the workers' part of the shop. Workers are built like customers, on
// the same body and rig, but in the shop's uniform with a name badge on the chest.
#include <string>

#include "content/customers/CustomerLooks.h"
#include "content/layout/ShopLayout.h"
#include "content/stock/StockParts.h"
#include "content/templates/Geometry.h"
#include "content/workers/WorkerTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/Highlight.h"
#include "engine/render/WorldText.h"
#include "game/player/HandIK.h"
#include "game/player/StackHandler.h"
#include "game/workers/CashierManager.h"
#include "game/workers/CashierStateManager.h"
#include "game/workers/RestockManager.h"
#include "game/workers/RestockerStateManager.h"
#include "game/workers/WorkerCashierAI.h"
#include "game/workers/WorkerRestockerAI.h"
#include "game/workers/WorkerItem.h"
#include "game/workers/WorkerThoughtBubble.h"
#include "game/workers/WorkersManager.h"

namespace content {

// Declared here because WorkerTemplates.h does not carry it. The definition sits in
// WorkerCanvas.cpp in namespace content, so this line has to stay outside the unnamed namespace
// below or it would name a different function.
void RegisterWorkerCanvas();

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using game::WorkerAI;

namespace {

constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.75f;
// Slightly wider than the body's 0.3 capsule, so a path with room for the agent has room for the
// body too.
constexpr float kAgentRadius = 0.35f;
constexpr float kStoppingDistance = 0.4f;
constexpr float kWalkSpeed = 3;  // a little brisker than a shopper
constexpr float kTurnSpeed = 360;
// Measured from the feet: 0.4 above the top of the 1.75 high body, which keeps the bubble clear of
// the hair.
constexpr float kBubbleHeight = 2.15f;
// The interviewer stands this far in front of the candidate, facing it.
constexpr float kInterviewDistance = 1.6f;

// A candidate comes every few seconds; six come in a day at most, one per hiring spot.
constexpr engine::Vec2 kSpawnDelayRange{6, 14};
constexpr int kSpawnLimit = 3;

// The shop's uniform: a teal shirt and dark trousers.
constexpr Color kUniform = Color::Hex(0x00897B);
constexpr Color kUniformTrousers = Color::Hex(0x263238);

// The part of a worker that is plain data. The matching AI and state machine classes are template
// arguments of BuildWorker, so a look must be paired with the right classes in RegisterWorkers.
struct WorkerLook {
  game::WorkerTypes type;
  CustomerLook body;
};

// A worker's body: their own skin, hair and shoes, the shop's uniform and a name badge.
CustomerLook StaffBody(bool isMale, Color skin, Color hair, Color shoes, CustomerLook::Hair hairStyle) {
  CustomerLook body;
  body.isMale = isMale;
  body.skin = skin;
  body.hair = hair;
  body.top = kUniform;
  body.bottom = kUniformTrousers;
  body.shoes = shoes;
  body.hairStyle = hairStyle;
  // CustomerLook is shared with the shoppers, so the options that set staff apart are fixed here
  // for both kinds of worker.
  body.canBecomeThief = false;
  body.badge = true;
  return body;
}

WorkerLook CashierLook() {
  return {game::WorkerTypes::Cashier, StaffBody(false, Color::Hex(0xE0AC69), Color::Hex(0x3B2219),
                                                Color::Hex(0x212121), CustomerLook::Hair::Bun)};
}

WorkerLook RestockerLook() {
  return {game::WorkerTypes::Restocker, StaffBody(true, Color::Hex(0xC68642), Color::Hex(0x1B1B1B),
                                                  Color::Hex(0x4E342E), CustomerLook::Hair::Short)};
}

// Built on the first call and then shared by both kinds of worker. It can be shared because it is
// const: parameter values, layer weights and play times live in each Animator. It has no
// transitions and its states get no clips here, so the pose comes from the rig reading the
// parameters.
const std::shared_ptr<const engine::AnimatorController>& WorkerController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    // The Animator finds parameters by name and ignores a set on an unknown one after a warning,
    // so these names come from the same constants the AI class offers.
    c->AddParameter(std::string(WorkerAI::kWalking), engine::AnimatorParameterType::Bool);
    c->AddParameter(std::string(WorkerAI::kWorking), engine::AnimatorParameterType::Bool);
    c->AddState(c->AddLayer("Base"), "Idle");
    const int carry = c->AddLayer("Carry", 0);
    c->AddState(carry, "Carry");
    // Animator::Advance calls OnAnimatorIK for a layer with this flag, whatever the layer's
    // weight. The receivers get the layer's index.
    c->layers[static_cast<size_t>(carry)].ikPass = true;  // the restocker's hands hold its pile
    return c;
  }();
  return controller;
}

// Hangs the bubble over the head with its text on a child object. The AI keeps a pointer to the
// component, through which a bubble that starts switched off can be reached again.
void AddThoughtBubble(GameObject& root, WorkerAI& ai) {
  GameObject& bubble = AddPoint(root, "ThoughtBubble", Vec3{0, kBubbleHeight, 0});
  auto* text = AddPoint(bubble, "Text", Vec3{}).AddComponent<engine::WorldText>();
  text->size = 0.09f;
  text->color = Color::Hex(0x212121);
  text->background = Color::Hex(0xFFFFFF, 0.92f);
  // Turned to the camera so that the words can be read from whichever side the player stands.
  text->facing = engine::WorldText::Facing::Camera;
  auto* thought = bubble.AddComponent<game::WorkerThoughtBubble>();
  thought->text = text;
  bubble.SetActive(false);
  ai.thoughtBubble = thought;
}

// What the player aims at and taps on a candidate: a capsule a little wider than the body.
void AddInteraction(GameObject& root, WorkerAI& ai, engine::Highlight& outline) {
  GameObject& object = AddPoint(root, "WorkerItem", Vec3{});
  // The root is on the Customer layer, so the part to aim at needs an object of its own to be on
  // this one.
  object.layer = engine::Layers::NameToLayer("Interactable");
  auto* capsule = object.AddComponent<engine::CapsuleCollider>();
  // The radius comes to 0.38 against the body's 0.3 and the height to 1.85 against 1.75. With the
  // same centre, that adds 0.05 above the head and 0.05 below the feet.
  capsule->SetRadius(kBodyRadius + 0.08f);
  capsule->SetHeight(kBodyHeight + 0.1f);
  capsule->SetCenter({0, kBodyHeight * 0.5f, 0});
  auto* item = object.AddComponent<game::WorkerItem>();
  item->infoName = "Job candidate";
  item->instruction = "Tap to interview";
  item->highlighter = &outline;
  item->ai = &ai;
  item->aimCollider = capsule;
  // The tap box is 0.9 wide and 1.95 high, so it encloses the aim capsule, which is 0.76 across.
  // It starts switched off, and the item holds the pointer to it.
  item->touchInputObject =
      &AddTapTarget(object, *item, {0, kBodyHeight * 0.5f, 0}, {0.9f, kBodyHeight + 0.2f, 0.9f});
  item->touchInputObject->SetActive(false);
  // The point lies 1.6 along the candidate's forward axis, and the half turn makes whoever takes
  // its pose look back at the candidate.
  item->playerStandPoint = &AddPoint(object, "PlayerStandPoint", Pose{{0, 0, kInterviewDistance}, {0, 180, 0}});
  ai.interactionItem = &object;
}

// The restocker carries its pile in front of its chest, a hand on each side of it.
void AddCarriedPile(GameObject& root, game::WorkerRestockerAI& ai) {
  // At 0.42 forward the pile's origin is 0.12 outside the body's 0.3 capsule. The hand targets
  // below share that distance and sit 0.2 to either side, so moving the pile means moving all
  // three.
  GameObject& pile = AddPoint(root, "BoxPickPoint", Vec3{0, 1.0f, 0.42f});
  ai.boxPickPoint = pile.AddComponent<game::StackHandler>();
  auto* hands = root.AddComponent<game::HandIK>();
  hands->rightHandTarget = &AddPoint(root, "RightHandTarget", Vec3{0.2f, 1.08f, 0.42f});
  hands->leftHandTarget = &AddPoint(root, "LeftHandTarget", Vec3{-0.2f, 1.08f, 0.42f});
  ai.handIK = hands;
}

// Puts together what both kinds of worker share and returns the AI, so that the caller can add
// what only one kind has, such as the restocker's pile. The look's type must agree with the AI
// class given.
template <class AI, class Machine>
AI& BuildWorker(GameObject& root, const WorkerLook& look) {
  root.layer = engine::Layers::NameToLayer("Customer");
  auto* anim = root.AddComponent<engine::Animator>();
  anim->SetController(WorkerController());
  auto* agent = root.AddComponent<engine::NavMeshAgent>();
  agent->SetRadius(kAgentRadius);
  agent->SetHeight(kBodyHeight);
  agent->stoppingDistance = kStoppingDistance;
  agent->angularSpeed = kTurnSpeed;
  auto* body = root.AddComponent<engine::CapsuleCollider>();
  body->SetRadius(kBodyRadius);
  body->SetHeight(kBodyHeight);
  // Half the height, 0.875, puts the bottom of the capsule at the root's origin, which is
  // therefore at the worker's feet.
  body->SetCenter({0, kBodyHeight * 0.5f, 0});

  auto* ai = root.AddComponent<AI>();
  root.AddComponent<Machine>();
  ai->type = look.type;
  ai->walkSpeed = kWalkSpeed;

  GameObject& model = AddPoint(root, "Model", Vec3{});
  AddCustomerBody(root, model, look.body);
  // The rig is there to be found only once AddCustomerBody has run, and the pointer is used
  // unchecked, so these steps cannot be swapped.
  auto* rig = root.GetComponent<engine::CharacterRig>();
  rig->drives.shopping = std::string(WorkerAI::kWorking);  // reaching over the till or a rack
  // Must match the layer name given in WorkerController.
  rig->drives.carryLayer = "Carry";
  auto* outline = model.AddComponent<engine::Highlight>();
  outline->SetEnabled(false);
  AddInteraction(root, *ai, *outline);
  AddThoughtBubble(root, *ai);
  return *ai;
}

// A missing object is logged and comes back as null, not as a failure, so the rest of the shop can
// still be built. Callers that dereference the result have to check it first.
GameObject* Find(GameObject& root, const std::string& path) {
  engine::Transform* t = root.transform().Find(path);
  if (!t) engine::Log::Error("The shop has no \"{}\": the workers' part of it is incomplete", path);
  return t ? &t->gameObject() : nullptr;
}

// Makes one child per pose, named from zero in layout order: the stem "CashierSpot_" gives
// "CashierSpot_0", "CashierSpot_1" and so on. An empty list of poses gives an empty list of spots.
std::vector<engine::Handle<GameObject>> Spots(GameObject& parent, const char* stem, const std::vector<Pose>& poses) {
  std::vector<engine::Handle<GameObject>> spots;
  for (size_t i = 0; i < poses.size(); ++i) spots.emplace_back(&AddPoint(parent, stem + std::to_string(i), poses[i]));
  return spots;
}

}  // namespace

void RegisterWorkers() {
  RegisterWorkerCanvas();
  // The key is folder plus name, "Gameplay/AI/Workers/WorkerCashier 1" here. The folder ends in a
  // slash, so nothing is put between the two. BuildShopWorkers hands the same constants to the
  // manager.
  engine::Resources::Register(std::string(kWorkersFolder) + kCashierTemplateName, [](GameObject& root) {
    BuildWorker<game::WorkerCashierAI, game::CashierStateManager>(root, CashierLook());
  });
  engine::Resources::Register(std::string(kWorkersFolder) + kRestockerTemplateName, [](GameObject& root) {
    AddCarriedPile(root, BuildWorker<game::WorkerRestockerAI, game::RestockerStateManager>(root, RestockerLook()));
  });
}

void BuildShopWorkers(GameObject& environment) {
  GameObject* managers = Find(environment, "Managers");
  GameObject* street = Find(environment, "Street");
  // Both are dereferenced below, so without either one no part of the workers' setup is added.
  if (!managers || !street) return;
  const ShopLayout& shop = Shop();
  GameObject& object = AddPoint(*managers, "WorkersManager", Vec3{});
  auto* workers = object.AddComponent<game::WorkersManager>();
  workers->workerCanvasResPath = kWorkerCanvasPath;
  workers->workersResPath = kWorkersFolder;
  workers->workersResNames = {kCashierTemplateName, kRestockerTemplateName};
  workers->spawnLimit = kSpawnLimit;
  workers->spawnDelayRange = kSpawnDelayRange;
  workers->AiContainer = Find(environment, "Workers");
  workers->shopLookPoint = Find(*street, "ShopLookPoint");
  // The layout gives the count and the street supplies objects numbered to match. A missing object
  // is logged and still takes up an entry, so index i keeps meaning the layout's point i.
  for (size_t i = 0; i < shop.workerSpawnPoints.size(); ++i)
    workers->spawnPoints.emplace_back(Find(*street, "WorkerSpawn_" + std::to_string(i)));
  for (size_t i = 0; i < shop.hiringSpots.size(); ++i)
    workers->walkEndPoints.emplace_back(Find(*street, "HiringSpot_" + std::to_string(i)));

  GameObject& spots = AddPoint(environment, "WorkerSpots", Vec3{});
  // The cashier and restock managers go on the same object as the workers manager, each with its
  // own list of waiting spots.
  object.AddComponent<game::CashierManager>()->workStartPoints = Spots(spots, "CashierSpot_", shop.cashierWaitSpots);
  object.AddComponent<game::RestockManager>()->workStartPoints =
      Spots(spots, "RestockerSpot_", shop.restockerWaitSpots);
}

}  // namespace content
