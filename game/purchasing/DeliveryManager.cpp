/*
 * Runs ordered goods through a queue of delivery cards, one at a time. Both start events pass
 * their lines to Enqueue, which builds a hidden card, fills it and hands it to UpdateDeliveries,
 * where the card at the head is started. A finished card comes back through EndDelivery, which
 * drops it, starts the next and destroys the old one. The pending-deliveries query reads the same
 * queue, so its answer keeps the order of the cards.
 */
#include "game/purchasing/DeliveryManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/purchasing/Delivery.h"

namespace game {

namespace E = EventsManager;

void DeliveryManager::OnEnable() {
  E::OnStartDelivery.Add(this, &DeliveryManager::StartDelivery);
  E::OnStartSavedDelivery.Add(this, &DeliveryManager::StartSavedDelivery);
  E::OnDeliveryComplete.Add(this, &DeliveryManager::EndDelivery);
  E::OnGetPendingDeliveries.Add(this, &DeliveryManager::PendingDeliveries);
}

void DeliveryManager::OnDisable() {
  E::OnStartDelivery.Remove(this, &DeliveryManager::StartDelivery);
  E::OnStartSavedDelivery.Remove(this, &DeliveryManager::StartSavedDelivery);
  E::OnDeliveryComplete.Remove(this, &DeliveryManager::EndDelivery);
  E::OnGetPendingDeliveries.Remove(this, &DeliveryManager::PendingDeliveries);
}

void DeliveryManager::StartDelivery(const std::vector<CartData>& products) {
  for (const CartData& line : products) Enqueue(line);
}

void DeliveryManager::StartSavedDelivery(const std::vector<CartData>& products) {
  for (const CartData& line : products) Enqueue(line);
}

// The first run's grant can order before this manager has started, so the container is looked
// up when the first card needs it.
engine::GameObject* DeliveryManager::Container() {
  // While no gameplay or UI manager answers, this stays null: the card is made without a parent
  // and the next card looks again.
  if (!uiContainer) {
    GameplayManager* gameplay = E::DoFireGetGameplayManager();
    if (gameplay && gameplay->uiManager) uiContainer = gameplay->uiManager->uiContainer;
  }
  return uiContainer.get();
}

void DeliveryManager::Enqueue(const CartData& line) {
  // A bad line is dropped on its own; the loops in the callers go on with the lines after it.
  const bool orderable = GroupOf(line.type) != ProductGroup::None;
  if (!orderable || line.count <= 0) {
    engine::Log::Warning("Delivery of {} x product {} refused: not a product and a positive count",
                         line.count, static_cast<int>(line.type));
    return;
  }
  engine::GameObject* container = Container();
  engine::GameObject* card = engine::Instantiate(engine::Resources::Load(dlvryCanvasResPath),
                                                 container ? &container->transform() : nullptr);
  auto* delivery = card ? card->GetComponent<Delivery>() : nullptr;
  if (!delivery) {
    engine::Log::Error("No delivery card at {}: {} x product {} is lost", dlvryCanvasResPath, line.count,
                       static_cast<int>(line.type));
    if (card) engine::Destroy(card);
    return;
  }
  // Hidden and filled before it joins the queue, because in an empty queue UpdateDeliveries shows
  // and starts it at once.
  card->SetActive(false);
  delivery->SetData(line.type, line.count);
  UpdateDeliveries(true, delivery);
}

void DeliveryManager::EndDelivery(Delivery* delivery) {
  UpdateDeliveries(false, delivery);
  if (delivery) engine::Destroy(&delivery->gameObject());
}

// With A and B queued, ending A leaves B in front and starts it. Adding C behind a running B calls
// StartTimer on B again, which leaves a running card alone. Removal also sweeps out handles whose
// card is gone, so they cannot hold up the queue.
void DeliveryManager::UpdateDeliveries(bool add, Delivery* delivery) {
  if (add)
    deliveries.emplace_back(delivery);
  else
    std::erase_if(deliveries, [delivery](const auto& d) { return !d || d.get() == delivery; });
  if (!deliveries.empty() && deliveries.front()) deliveries.front()->StartTimer();
}

// The time left is not recorded, so a delivery queued again from this record gets a new timer in
// SetData.
std::vector<CartData> DeliveryManager::PendingDeliveries() const {
  std::vector<CartData> pending;
  for (const auto& d : deliveries)
    if (d) pending.push_back({d->productType, d->count});
  return pending;
}

}  // namespace game
