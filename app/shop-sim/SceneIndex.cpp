/*
 * Keeps a list of the scene's objects that carry a component the checks care about, each with its
 * kinds as bits. Refresh rebuilds the list by walking the world, but only when it is given another
 * world or the structure version has changed. The kinds of a component class are worked out at its
 * first appearance and kept across rebuilds.
 */
#include "app/shop-sim/SceneIndex.h"

#include "engine/core/World.h"
#include "game/checkout/CheckoutItem.h"
#include "game/core/NavWalker.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/CustomerStateManager.h"
#include "game/player/Pl_Manager.h"
#include "game/player/StackHandler.h"
#include "game/purchasing/DeliveryManager.h"
#include "game/purchasing/TruckDelivery.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/StockItemStack.h"
#include "game/workers/WorkerStateManager.h"

namespace sim {

// The cache is keyed by the component's actual class. The casts also match base classes, so one
// class can have several bits. A class with none is stored as 0 and not tried again.
unsigned SceneIndex::KindsOf(const engine::Component& component) {
  const std::type_info* type = &typeid(component);
  if (auto it = kinds_.find(type); it != kinds_.end()) return it->second;
  // The null pointers passed in serve only to name the type to cast to; they are never read.
  auto is = [&](auto* typed, unsigned kind) { return dynamic_cast<decltype(typed)>(&component) ? kind : 0u; };
  const unsigned kinds = is(static_cast<const game::ClotheData*>(nullptr), kItem) |
                         is(static_cast<const game::ClothSpawner*>(nullptr), kBox) |
                         is(static_cast<const game::StackHandler*>(nullptr), kStack) |
                         is(static_cast<const game::HangerContainer*>(nullptr), kRack) |
                         is(static_cast<const game::StockItemStack*>(nullptr), kPile) |
                         is(static_cast<const game::CustomerAI*>(nullptr), kCustomer) |
                         is(static_cast<const game::CustomerStateManager*>(nullptr), kStates) |
                         is(static_cast<const game::CheckoutItem*>(nullptr), kCounter) |
                         is(static_cast<const game::WorkerStateManager*>(nullptr), kWorker) |
                         is(static_cast<const game::TruckDelivery*>(nullptr), kTruck) |
                         is(static_cast<const game::DeliveryManager*>(nullptr), kDeliveries) |
                         is(static_cast<const game::NavWalker*>(nullptr), kWalker) |
                         is(static_cast<const game::Pl_Manager*>(nullptr), kPlayer);
  kinds_.emplace(type, kinds);
  return kinds;
}

void SceneIndex::Refresh(const engine::World& world) {
  // The entries are bare pointers, so this must run before they are read whenever objects may have
  // been released.
  if (&world == world_ && world.structureVersion() == version_) return;
  world_ = &world;
  version_ = world.structureVersion();
  entries_.clear();
  world.ForEachObject([&](const engine::GameObject& object) {
    unsigned kinds = 0;
    // The bits of all components are joined, so an object has one entry however many kinds it
    // carries.
    for (const auto& component : object.components()) kinds |= KindsOf(*component);
    if (kinds != 0) entries_.push_back({&object, kinds});  // most objects: meshes, colliders, points
  });
}

}  // namespace sim
