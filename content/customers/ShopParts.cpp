// The customers' parts of the shop: the customers' side of the customers manager and its shop
// trigger on the street, the doors and the open/closed sign.
#include <cmath>
#include <string>

#include "content/audio/SoundBank.h"
#include "content/customers/CustomerTemplates.h"
#include "content/layout/ShopLayout.h"
#include "content/stock/StockParts.h"
#include "content/templates/Geometry.h"
#include "content/templates/Markers.h"
#include "content/templates/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Highlight.h"
#include "engine/render/WorldText.h"
#include "game/checkout/CheckoutItem.h"
#include "game/customers/CustomerShopTrigger.h"
#include "game/customers/CustomersManager.h"
#include "game/player/ItemTouchInput.h"
#include "game/premises/DoorItem.h"
#include "game/premises/OpClShopItem.h"
#include "game/stock/ClotheData.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// A new customer comes along every few seconds until all of them walk the street.
constexpr engine::Vec2 kSpawnDelayRange{2, 6};

GameObject* Find(GameObject& root, const char* path) {
  engine::Transform* t = root.transform().Find(path);
  if (!t) engine::Log::Error("The shop has no \"{}\": the customers' part of it is incomplete", path);
  return t ? &t->gameObject() : nullptr;
}

// Doors and the sign are moved by code, not baked into the navigation mesh: a body keeps their
// colliders out of it, so customers pass the entrance whether its doors are open or not.
void AddMovingCollider(GameObject& object, Vec3 center, Vec3 size) {
  auto* collider = object.AddComponent<engine::BoxCollider>();
  collider->SetCenter(center);
  collider->SetSize(size);
  object.AddComponent<engine::Rigidbody>()->SetKinematic(true);
}

void BuildDoor(GameObject& hinge, const DoorLayout& layout, const engine::AudioClipRef& open,
               const engine::AudioClipRef& close) {
  hinge.layer = engine::Layers::NameToLayer("Interactable");
  const Vec3 center{layout.width * 0.5f, layout.height * 0.5f, 0};
  // As wide as the leaf: the two leaves of the entrance meet with a hair's gap between them.
  const Vec3 size{std::abs(layout.width) - 0.04f, layout.height - 0.02f, 0.08f};
  AddMovingCollider(hinge, center, size);
  auto* door = hinge.AddComponent<game::DoorItem>();
  door->infoName = "Door";
  door->instruction = "Tap to open or close";
  door->openRotationFront = layout.openRotationFront;
  door->openRotationBack = layout.openRotationBack;
  door->closeRotation = layout.hinge.euler;
  door->openSound = open;
  door->closeSound = close;
  door->highlighter = AddOutline(hinge);
  door->touchInputObject = &AddTapTarget(hinge, *door, center, size + Vec3{0.1f, 0.1f, 0.1f});
}

// A clip that holds the sign's faces: the one named shows, the other is folded away.
engine::ClipRef SignFace(const char* name, bool open) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = 0.3f;
  const Vec3 shown = Vec3::One(), hidden{1, 0, 1};
  clip->tracks.push_back({"OpenFace", engine::TransformTrack::Property::Scale, {{0, open ? shown : hidden}}});
  clip->tracks.push_back(
      {"ClosedFace", engine::TransformTrack::Property::Scale, {{0, open ? hidden : shown}}});
  return clip;
}

const std::shared_ptr<const engine::AnimatorController>& SignController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    const int layer = c->AddLayer("Base");
    c->AddState(layer, "Closed", SignFace("Closed", false));  // every day starts closed
    c->AddState(layer, std::string(game::OpClShopItem::kOpenState), SignFace("Open", true));
    c->AddState(layer, std::string(game::OpClShopItem::kCloseState), SignFace("Close", false));
    return c;
  }();
  return controller;
}

void BuildSign(GameObject& sign, GameObject& shopTrigger) {
  sign.layer = engine::Layers::NameToLayer("Interactable");
  const Vec3 board{0.5f, 0.3f, 0.04f};
  AddMovingCollider(sign, {}, board);
  for (const auto& [name, text, color] :
       {std::tuple{"OpenFace", "OPEN", 0x2E7D32u}, {"ClosedFace", "CLOSED", 0xC62828u}}) {
    GameObject& face = AddPoint(sign, name, Vec3{0, 0, -0.025f});
    auto* label = face.AddComponent<engine::WorldText>(text);
    label->size = 0.1f;
    label->color = Color::White();
    label->background = Color::Hex(color);
  }
  auto* item = sign.AddComponent<game::OpClShopItem>();
  item->infoName = "Open / Closed sign";
  item->instruction = "Tap to open or close the shop";
  item->shopTrigger = &shopTrigger;
  auto* anim = sign.AddComponent<engine::Animator>();
  anim->SetController(SignController());
  item->meshAnim = anim;
  item->highlighter = AddOutline(sign);
  item->touchInputObject = &AddTapTarget(sign, *item, {}, board + Vec3{0.1f, 0.1f, 0.1f});
  AddTutorialMarker(*item, 0.45f);
}

}  // namespace

void BuildShopCustomers(GameObject& environment) {
  GameObject* managers = Find(environment, "Managers");
  GameObject* trigger = Find(environment, "Street/ShopTrigger");
  GameObject* counter = Find(environment, "Counter");
  if (!managers || !trigger || !counter) return;

  // The stock's part of the shop has made the manager for its stand list.
  auto* manager = managers->GetComponentInChildren<game::CustomersManager>(true);
  if (!manager) {
    engine::Log::Error("The shop has no customers manager: its customers are added here");
    manager = managers->AddComponent<game::CustomersManager>();
    manager->storageContainer = Find(environment, "StandsContainer");
  }
  manager->spawnPoint = Find(environment, "Street/CustomerSpawn");
  manager->walkEndPoint = Find(environment, "Street/CustomerWalkEnd");
  manager->AiContainer = Find(environment, "Customers");
  manager->customerResPath = kCustomerPathStem;
  manager->spawnLimit = kCustomerCount;
  manager->spawnDelayRange = kSpawnDelayRange;
  manager->playerBatPrefab = engine::Resources::Load(kBatPath);
  auto* shopTrigger = trigger->AddComponent<game::CustomerShopTrigger>();
  shopTrigger->customerManager = manager;
  manager->shopTrigger = shopTrigger;
  // The till's part of the shop has made the counter with its queue places.
  manager->checkoutCounter = counter->GetComponent<game::CheckoutItem>();
  if (!manager->checkoutCounter)
    engine::Log::Error("The shop's counter has no till: no customer will come in");

  const engine::AudioClipRef open = engine::AudioClips::Find(kDoorOpenSound);
  const engine::AudioClipRef close = engine::AudioClips::Find(kDoorCloseSound);
  for (const DoorLayout& layout : Shop().doors)
    if (GameObject* hinge = Find(environment, ("Doors/" + layout.name).c_str()))
      BuildDoor(*hinge, layout, open, close);
  if (GameObject* sign = Find(environment, "OpenClosedSign")) BuildSign(*sign, *trigger);
}

}  // namespace content
