#include "app/shop-sim/Autoplayer.h"

#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/player/ButtonsInteractionManager.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/StackHandler.h"
#include "game/premises/OpClShopItem.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/Storage.h"

namespace sim {

namespace {

constexpr float kIdleSeconds = 1.0f;  // wait when there is nothing to do
constexpr float kReach = 1.6f;        // how close the bot walks to what it uses
constexpr int kMaxPressesPerVisit = 12;
constexpr float kRailDistance = 1.4f;  // where the player stands in front of a rail
constexpr float kArrived = 0.3f;

game::Pl_InteractionsManager* Hands(engine::World& world) {
  return world.FindObjectOfType<game::Pl_InteractionsManager>();
}

bool IsShoes(const game::ClotheData* item) { return item && item->IsShoes(); }

// The path of an object from its root, as the UI driver finds it.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name + "/" + path;
  return path;
}

// A rack that can take the carried product type: empty, or holding that type with room left,
// on a stand of the right kind.
game::HangerContainer* RackFor(engine::World& world, game::ClotheDataType type, bool shoes) {
  game::HangerContainer* empty = nullptr;
  for (game::HangerContainer* rack : world.FindObjectsOfType<game::HangerContainer>()) {
    game::Storage* stand = rack->storage.get();
    if (!stand || rack->IsRackFull()) continue;
    const bool shoeStand = stand->storageType == game::StorageType::ShoeStand;
    if (stand->storageType == game::StorageType::Decor || shoeStand != shoes) continue;
    if (rack->clotheType == type) return rack;
    if (!empty && rack->IsRackEmpty()) empty = rack;
  }
  return empty;
}

// The middle of what the crosshair can hit on the object, not of what is drawn (a rail's
// hangers may be empty).
engine::Vec3 BodyCentre(const engine::GameObject& object) {
  const auto* body = object.GetComponent<engine::Collider>();
  return body ? object.transform().TransformPoint(body->center()) : object.transform().position();
}

}  // namespace

void Autoplayer::Play(float seconds) {
  const float end = engine::Time::time() + seconds;
  while (engine::Time::time() < end) {
    if (!Act()) driver_.Step(static_cast<int>(kIdleSeconds / frame_));
  }
}

bool Autoplayer::Act() {
  game::Pl_InteractionsManager* hands = Hands(world_);
  if (!hands) return false;
  if (hands->stack && !hands->stack->IsStackEmpty()) return RackTheStack();
  if (UnpackABox()) return true;
  if (!stats_.shopOpened) return OpenTheShop();
  return false;
}

bool Autoplayer::RackTheStack() {
  game::Pl_InteractionsManager* hands = Hands(world_);
  const game::ClotheDataType type = hands->stack->GetClotheType();
  game::HangerContainer* rack = RackFor(world_, type, IsShoes(hands->stack->GetClotheData()));
  if (!rack) return false;
  engine::Handle<game::HangerContainer> target(rack);
  std::string error;
  if (!WalkToFront(*rack, error) || !target || !AimAtBody(target->gameObject(), error)) {
    Failed(error);
    return false;
  }
  auto* buttons = world_.FindObjectOfType<game::ButtonsInteractionManager>();
  if (!buttons || !buttons->placeButton) {
    Failed("no Place button");
    return false;
  }
  const std::string placePath = PathOf(buttons->placeButton->gameObject());
  for (int i = 0; i < kMaxPressesPerVisit && hands->stack && !hands->stack->IsStackEmpty(); ++i) {
    const int before = hands->stack->GetCurrentStackCount();
    if (!driver_.Tap(placePath)) break;
    driver_.Step(2);
    if (hands->stack->GetCurrentStackCount() >= before) break;  // refused: full rack or wrong kind
    ++stats_.itemsRacked;
  }
  return true;
}

bool Autoplayer::WalkToFront(game::HangerContainer& rack, std::string& error) {
  // A rail is used from the side it hangs on: elsewhere the stand's own body is in the way.
  const engine::Transform& stand = rack.storage->transform();
  const engine::Vec3 rail = BodyCentre(rack.gameObject());
  engine::Vec3 out = rail - stand.position();
  out.y = 0;
  if (out.Length() < 0.05f) out = stand.forward();
  engine::Vec3 spot = rail + out.Normalized() * kRailDistance;
  return player_.WalkTo(Marker({spot.x, stand.position().y, spot.z}), kArrived, error);
}

engine::GameObject& Autoplayer::Marker(engine::Vec3 at) {
  if (!marker_) marker_.Reset(world_.CreateObject("AutoplayTarget"));
  marker_->transform().SetPosition(at);
  return *marker_;
}

bool Autoplayer::AimAtBody(engine::GameObject& target, std::string& error) {
  if (!target.GetComponent<engine::Collider>()) return player_.Aim(target, error);
  const engine::Handle<engine::GameObject> wanted(&target);
  if (!player_.LookAt(Marker(BodyCentre(target)), error)) return false;
  driver_.Step(2);
  auto* detector = world_.FindObjectOfType<game::Pl_InteractionsDetector>();
  const game::Item* aimed = detector ? detector->interactionObject.get() : nullptr;
  if (wanted && aimed && &aimed->gameObject() == wanted.get()) return true;
  error = "aimed at " + (aimed ? "\"" + aimed->gameObject().name + "\"" : std::string("nothing")) +
          " instead of \"" + (wanted ? wanted->name : std::string("a removed object")) + "\"";
  return false;
}

bool Autoplayer::UnpackABox() {
  game::Pl_InteractionsManager* hands = Hands(world_);
  if (hands->singleItem || (hands->stack && hands->stack->IsStackFull())) return false;
  for (game::ClothBox* box : world_.FindObjectsOfType<game::ClothBox>()) {
    const bool shoes = IsShoes(box->gameObject().GetComponentInChildren<game::ClotheData>(true));
    if (!RackFor(world_, box->productType, shoes)) continue;
    engine::Handle<game::ClothBox> target(box);
    std::string error;
    if (!player_.WalkTo(box->gameObject(), kReach, error) || !target ||
        !player_.Aim(target->gameObject(), error)) {
      Failed(error);
      return false;
    }
    for (int i = 0; i < kMaxPressesPerVisit && target && !hands->stack->IsStackFull(); ++i) {
      const int before = hands->stack->GetCurrentStackCount();
      Press(game::Pl_InteractionsDetector::kInteractButton, 1);
      driver_.Step(2);
      if (hands->stack->GetCurrentStackCount() == before) break;
    }
    driver_.Step(10);
    if (!target) ++stats_.boxesEmptied;
    return true;
  }
  return false;
}

bool Autoplayer::OpenTheShop() {
  auto* sign = world_.FindObjectOfType<game::OpClShopItem>();
  if (!sign) return false;
  engine::Handle<game::OpClShopItem> target(sign);
  std::string error;
  if (!player_.WalkTo(sign->gameObject(), kReach, error) || !target ||
      !player_.Aim(target->gameObject(), error)) {
    Failed(error);
    return false;
  }
  Press(game::Pl_InteractionsDetector::kInteractButton, 1);
  driver_.Step(2);
  stats_.shopOpened = target && target->isShopOpen;
  return stats_.shopOpened;
}

bool Autoplayer::Press(const char* control, int times) {
  for (int i = 0; i < times; ++i) {
    if (!driver_.Hold(control)) return false;
    driver_.Release(control);
  }
  return true;
}

void Autoplayer::Failed(std::string why) {
  ++stats_.failedActions;
  engine::Log::Warning("autoplay: {}", why);
  stats_.lastFailure = std::move(why);
  driver_.Step(30);
}

}  // namespace sim
