// The customer templates: one per look, each with its navigation agent, body collider, animation
// controller, shopping bag, hand, bubble, card and cash, and the thief's bag point and tap target.
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/customers/Bubble.h"
#include "content/customers/CustomerLooks.h"
#include "content/customers/CustomerTemplates.h"
#include "content/customization/BagLooks.h"
#include "content/templates/Geometry.h"
#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/checkout/PaymentItem.h"
#include "game/customers/AiThought.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/ThiefItem.h"
#include "game/player/ItemTouchInput.h"
#include "game/stock/ClotheData.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using game::CustomerAI;

namespace {

// The body sizes apply to every customer, whatever the look's height, as the root that carries the
// colliders is not scaled.
constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.75f;
// Wider than the body, which leaves 0.05 between the capsule and whatever the agent steers along.
constexpr float kAgentRadius = 0.35f;
constexpr float kStoppingDistance = 0.4f;
constexpr float kWalkSpeed = 2.5f;
constexpr float kTurnSpeed = 360;  // degrees per second
// For a body of height 1; BuildCustomer multiplies it by the look's height, so at 1.05 the bubble
// hangs at about 2.2.
constexpr float kBubbleHeight = 2.1f;

// The customers' animations: every parameter the states set, and a state for each pose. The
// front end poses the bodies from them.
const std::shared_ptr<const engine::AnimatorController>& CustomerController() {
  // Built on the first call and shared by all customers' animators, so it must hold nothing that
  // belongs to one customer.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    using engine::AnimatorCondition;
    using Mode = AnimatorCondition::Mode;
    using T = engine::AnimatorParameterType;
    auto c = std::make_shared<engine::AnimatorController>();
    for (auto name : {CustomerAI::kWalking, CustomerAI::kShopping, CustomerAI::kWaiting, CustomerAI::kPaying,
                      CustomerAI::kSneaking})
      c->AddParameter(std::string(name), T::Bool);
    // No transition here tests the wait type; it is a value for whoever reads the animator.
    c->AddParameter(std::string(CustomerAI::kWaitType), T::Int);
    c->AddParameter(std::string(CustomerAI::kAngry), T::Trigger);
    c->AddParameter(std::string(CustomerAI::kFalling), T::Trigger);
    const int base = c->AddLayer("Base");
    c->AddState(base, "Idle");
    const struct {
      const char* state;
      std::string_view flag;
    } poses[] = {{"Walk", CustomerAI::kWalking},
                 {"Shop", CustomerAI::kShopping},
                 {"Wait", CustomerAI::kWaiting},
                 {"Pay", CustomerAI::kPaying},
                 {"Sneak", CustomerAI::kSneaking}};
    // Each pose is entered from Idle while its flag is set and left for Idle when it is cleared.
    // There is no direct way between two poses: from Walk to Shop the walking flag has to be
    // cleared first.
    for (const auto& pose : poses) {
      c->AddState(base, pose.state);
      c->AddTransition(base, "Idle", pose.state, {{std::string(pose.flag), Mode::If, 0}});
      c->AddTransition(base, pose.state, "Idle", {{std::string(pose.flag), Mode::IfNot, 0}});
    }
    c->AddState(base, "Angry");
    c->AddTransition(base, "", "Angry", {{std::string(CustomerAI::kAngry), Mode::If, 0}});
    // The way back has no condition, so no parameter needs to be reset after the outburst.
    c->AddTransition(base, "Angry", "Idle", {}, true, 1);
    // Unlike Angry, no transition starts from Fall by name: a customer who has fallen does not get
    // up by itself.
    c->AddState(base, "Fall");
    c->AddTransition(base, "", "Fall", {{std::string(CustomerAI::kFalling), Mode::If, 0}});
    return c;
  }();
  return controller;
}

// One box for every card and note; the size comes from the object's scale.
const std::shared_ptr<const engine::Mesh>& UnitBox() {
  static const auto mesh = std::make_shared<const engine::Mesh>(engine::Primitives::Box({1, 1, 1}));
  return mesh;
}

// The size is set as the object's scale and would stretch any children, so tap targets and the
// like belong on the parent.
GameObject& Model(GameObject& parent, const char* name, Vec3 at, Vec3 size, Color color) {
  GameObject& object = AddPoint(parent, name, at);
  object.transform().SetLocalScale(size);
  engine::Material material;
  material.baseColor = color;
  object.AddComponent<engine::MeshRenderer>(UnitBox(), material);
  return object;
}

// The thief's tap target: a body-sized capsule the player aims at, with a tap target around it.
void AddThiefItem(GameObject& root, CustomerAI& ai, engine::Highlight& outline) {
  GameObject& object = AddPoint(root, "ThiefItem", Vec3{});
  object.layer = engine::Layers::NameToLayer("Customer");
  auto* body = object.AddComponent<engine::CapsuleCollider>();
  // Larger than the customer's own capsule (0.38 against 0.3), so that aiming at the body meets
  // the thief's collider first.
  body->SetRadius(kBodyRadius + 0.08f);
  body->SetHeight(kBodyHeight + 0.1f);
  body->SetCenter({0, kBodyHeight * 0.5f, 0});
  auto* thief = object.AddComponent<game::ThiefItem>();
  thief->infoName = "Thief";
  thief->instruction = "Tap to stop the thief";
  thief->highlighters.emplace_back(&outline);
  // Raised to half the body's height because its collider keeps its own centre, unlike the one
  // above, which is moved by SetCenter.
  GameObject& tap = AddPoint(object, "TapTarget", Vec3{0, kBodyHeight * 0.5f, 0});
  tap.layer = engine::Layers::NameToLayer(game::ClotheData::kLayerTouchInput);
  auto* tapCollider = tap.AddComponent<engine::CapsuleCollider>();
  tapCollider->SetRadius(kBodyRadius + 0.15f);
  tapCollider->SetHeight(kBodyHeight + 0.2f);
  // A trigger, so that the wider capsule catches taps without pushing anything away.
  tapCollider->SetTrigger(true);
  auto* touch = tap.AddComponent<game::ItemTouchInput>();
  touch->item = thief;
  touch->touchInputLayerMask = engine::LayerMask::GetMask({game::ClotheData::kLayerTouchInput});
  // Switched apart from its parent: showing the thief item does not yet make it tappable.
  tap.SetActive(false);
  thief->touchInputObject = &tap;
  object.SetActive(false);  // shown only while thieving
  ai.thiefItem = &object;
}

// The order matters: AddCustomerBody makes the rig that the hand and the payments are held by, the
// outline has to exist before the thief's item, and the bubble before the AI's thought is looked
// up.
void BuildCustomer(GameObject& root, const CustomerLook& look, const BubbleTexts& texts) {
  root.layer = engine::Layers::NameToLayer("Customer");
  auto* anim = root.AddComponent<engine::Animator>();
  anim->SetController(CustomerController());
  auto* agent = root.AddComponent<engine::NavMeshAgent>();
  agent->SetRadius(kAgentRadius);
  agent->SetHeight(kBodyHeight);
  agent->stoppingDistance = kStoppingDistance;
  agent->angularSpeed = kTurnSpeed;
  auto* capsule = root.AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(kBodyRadius);
  capsule->SetHeight(kBodyHeight);
  // Half the height up, so that the capsule stands on the feet at the root's origin.
  capsule->SetCenter({0, kBodyHeight * 0.5f, 0});

  auto* ai = root.AddComponent<CustomerAI>();
  root.AddComponent<game::CustomerStateManager>();
  ai->walkSpeed = kWalkSpeed;
  ai->isMale = look.isMale;
  ai->canBecomeThief = look.canBecomeThief;
  ai->thiefBagPrefab = engine::Resources::Load(kThiefBagPath);

  // Kept apart from the root so that scaling or tipping the body leaves the agent and the
  // colliders alone.
  GameObject& model = AddPoint(root, "Model", Vec3{});
  AddCustomerBody(root, model, look);
  auto* outline = model.AddComponent<engine::Highlight>();
  outline->SetEnabled(false);

  // Carried at the side, a face outwards.
  GameObject& bag = AddShoppingBag(root, "ShoppingBag", {-0.3f, 0.55f - 0.16f, 0.05f}, {0.28f, 0.32f, 0.08f});
  bag.transform().SetLocalEulerAngles({0, 90, 0});
  bag.SetActive(false);
  ai->shoppingBag = &bag;
  // Products taken from a stand are carried in the right hand, which the rig keeps them in.
  auto* rig = root.GetComponent<engine::CharacterRig>();
  // A child of the root, not of the forearm: the rig moves it to the palm, and what is held there
  // does not take on the body's scale.
  GameObject& hand = AddPoint(root, "Hand", Vec3{});
  rig->Hold(engine::Limb::LowerArmRight, &hand, RightPalm());
  ai->productGrabPoint = &hand;
  // The root is unscaled, so the point is scaled here to stay at the back: at height 1.05 it is
  // about 1.21 up and 0.21 behind.
  ai->thiefBagPoint = &AddPoint(root, "ThiefBagPoint", Vec3{0, 1.15f, -0.2f} * look.height);
  AddThiefItem(root, *ai, *outline);
  ai->thiefDisguise = &AddThiefDisguise(model);

  // The card and the cash the customer holds out at the till: gripped by the lower edge in the
  // right hand, across the forearm, so that held out they stand up facing the cashier.
  const struct {
    const char* name;
    game::PaymentMethod type;
    Vec3 size;
    Color color;
  } payments[] = {{"Card", game::PaymentMethod::Card, {0.085f, 0.054f, 0.004f}, Color::Hex(0x1565C0)},
                  {"Cash", game::PaymentMethod::Cash, {0.15f, 0.07f, 0.01f}, Color::Hex(0x66BB6A)}};
  for (const auto& p : payments) {
    // The rig's offset is in the forearm's scaled space, so the grip is divided by the height to
    // cancel that. For the card it is 0.054 / 2 + 0.03 = 0.057 m; at height 1.05 that becomes
    // about 0.054, which the scale brings back to 0.057.
    GameObject& item = AddPoint(root, p.name, Vec3{});
    // (The forearm's space is scaled with the body: the grip is in metres.)
    rig->Hold(engine::Limb::LowerArmRight, &item,
              RightPalm() + Vec3{0, -0.02f, p.size.y * 0.5f + 0.03f} / look.height,
              engine::Quat::Euler({90, 0, 0}));
    Model(item, "Model", {}, p.size, p.color);
    auto* payment = item.AddComponent<game::PaymentItem>();
    payment->type = p.type;
    payment->infoName = p.name;
    // Each item has its own outline, which hides the body's variable of the same name within this
    // loop.
    auto* outline = item.AddComponent<engine::Highlight>();
    outline->SetEnabled(false);
    payment->highlighter = outline;
    GameObject& tap = AddPoint(item, "TapTarget", Vec3{});
    auto* tapCollider = tap.AddComponent<engine::BoxCollider>();
    // The margin makes thin things easy to hit: the card's 0.004 of depth becomes 0.084.
    tapCollider->SetSize(p.size + Vec3{0.08f, 0.08f, 0.08f});
    tapCollider->SetTrigger(true);
    auto* touch = tap.AddComponent<game::ItemTouchInput>();
    touch->item = payment;
    touch->touchInputLayerMask = engine::LayerMask::GetMask({game::ClotheData::kLayerTouchInput});
    tap.layer = engine::Layers::NameToLayer(game::ClotheData::kLayerTouchInput);
    tap.SetActive(false);
    payment->touchInputObject = &tap;
    // Both the item and its tap target start switched off, so both have to be turned on before the
    // player can take the payment.
    item.SetActive(false);
    ai->paymentItems.emplace_back(&item);
  }

  AddBubble(root, kBubbleHeight * look.height, texts);
  // AddBubble returns nothing, so its child is found by name: it must stay a direct child called
  // "Bubble" that carries the AiThought.
  ai->thought = root.transform().Find("Bubble")->gameObject().GetComponent<game::AiThought>();
}

void BuildThiefBag(GameObject& root) {
  // Hung by its neck: with a radius of 0.22 and its centre 0.15 down, the sack reaches 0.07 above
  // the carrying point and 0.37 below it.
  GameObject& sack = AddPoint(root, "Sack", Vec3{0, -0.15f, 0});
  engine::Material material;
  material.baseColor = Color::Hex(0x3E2723);
  sack.AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(engine::Primitives::Sphere(0.22f, 10, 8)), material);
}

}  // namespace

// The text tables have to be installed before this is called, as they are read right here.
void RegisterCustomers() {
  // The installed tables, shared so that they live as long as the bubbles reading them.
  const std::shared_ptr<const game::RuntimeLanguageUpdater>& tables = game::RuntimeLanguageUpdater::instance();
  BubbleTexts bubble;
  // These pointers share ownership of the whole set of tables while pointing at one member of it.
  bubble.thoughts = std::shared_ptr<const game::LanguageDataSO>(tables, &tables->thoughtBoxDialogueDataSO);
  bubble.chat = std::shared_ptr<const game::LanguageDataSO>(tables, &tables->chatBoxDialogueDataSO);
  // Lines 1 to the count; the last one remarks on dirt.
  bubble.chatSentences = tables->chatBoxDialogueDataSO.HighestNumber();

  engine::Resources::Register(kThiefBagPath, BuildThiefBag);
  // The look and the texts are captured by value, because the builders outlive this function and
  // its local variables.
  for (int n = 1; n <= kCustomerCount; ++n)
    engine::Resources::Register(std::string(kCustomerPathStem) + " " + std::to_string(n),
                                [look = CustomerLooks()[static_cast<size_t>(n - 1)],
                                 bubble](GameObject& root) { BuildCustomer(root, look, bubble); });
}

}  // namespace content
