#pragma once
// The queue of deliveries on their way, oldest first. Every line of a bought cart, every pending
// delivery of a loaded game and the first run's box becomes a card at the back; only the head
// counts down, and when it completes the next one starts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/purchasing/CartData.h"

namespace game {

class Delivery;

class DeliveryManager : public engine::Component {
 public:
  std::string dlvryCanvasResPath = "Gameplay/UI/Delivery/DeliveryCanvas";
  std::vector<engine::Handle<Delivery>> deliveries;  // the queue, head first
  engine::Handle<engine::GameObject> uiContainer;    // cards are placed under it

  void OnEnable() override;
  void OnDisable() override;

  void StartDelivery(const std::vector<CartData>& products);
  void StartSavedDelivery(const std::vector<CartData>& products);
  void EndDelivery(Delivery* delivery);
  // Appends (add) or removes the card, then starts the head.
  void UpdateDeliveries(bool add, Delivery* delivery);

  // What is still on its way, in queue order: the record the saving part writes.
  std::vector<CartData> PendingDeliveries() const;

 private:
  void Enqueue(const CartData& line);
  engine::GameObject* Container();
};

}  // namespace game
