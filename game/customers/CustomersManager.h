#pragma once
// The customers' side of the shop: the stands customers shop from, answered to anyone who asks
// through the hub, and the customers themselves, created once per day at the street's start.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace game {

class CheckoutItem;
class CustomerAI;
class CustomerShopTrigger;
class Storage;

class CustomersManager : public engine::Component {
 public:
  static constexpr int kMinThiefTarget = 12;
  static constexpr int kMaxThiefTarget = 24;

  engine::Handle<engine::GameObject> storageContainer;  // parent of every stand in the shop
  std::vector<engine::Handle<Storage>> storages;
  // Templates "<customerResPath> 1" to "<customerResPath> <spawnLimit>".
  std::string customerResPath = "Gameplay/AI/Customer/Customer";
  engine::Handle<engine::GameObject> spawnPoint;  // also every customer's walk start
  engine::Handle<engine::GameObject> AiContainer;
  int spawnLimit = 0;
  engine::Vec2 spawnDelayRange;  // seconds between two spawns, (min, max)
  std::vector<engine::Handle<CustomerAI>> ai;
  std::vector<int> usedValues;  // template numbers drawn so far
  engine::Handle<engine::GameObject> walkEndPoint;
  engine::Handle<CustomerShopTrigger> shopTrigger;
  engine::Handle<CheckoutItem> checkoutCounter;
  const engine::Template* playerBatPrefab = nullptr;
  engine::RoutineId Cor_Spawning = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Every stand on an active object under the container, in hierarchy order.
  void SetStorages();
  void UpdateStorages(bool add, Storage& storage);
  const std::vector<engine::Handle<Storage>>* GetAllStrgs() const { return &storages; }
  engine::Transform* GetStrgContainer() const;

  int UniqueRandomInt(int min, int max);
  // Re-arms the day's thief rule.
  void SetThiefCount();
  void StartSpawnRoutine();

 private:
  engine::Routine SpawnCustomers();
};

}  // namespace game
