/*
 * Keeps the list of stands that customers shop from and creates the day's customers one after
 * another. Start fills the stand list before the spawn routine begins, so the first customer
 * already finds it. Requests through the hub are answered from the same list, and OnUpdateStorages
 * rebuilds it from the container.
 */
#include "game/customers/CustomersManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Wired.h"
#include "game/core/DB.h"
#include "game/core/events/StockEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/customers/UniqueRandom.h"
#include "game/stock/Storage.h"

namespace game {

void CustomersManager::OnEnable() {
  EventsManager::GetStorageContainer.Add(this, &CustomersManager::GetStrgContainer);
  EventsManager::GetAllStorages.Add(this, &CustomersManager::GetAllStrgs);
  EventsManager::OnUpdateStorages.Add(this, &CustomersManager::SetStorages);
}

void CustomersManager::OnDisable() {
  EventsManager::GetStorageContainer.Remove(this, &CustomersManager::GetStrgContainer);
  EventsManager::GetAllStorages.Remove(this, &CustomersManager::GetAllStrgs);
  EventsManager::OnUpdateStorages.Remove(this, &CustomersManager::SetStorages);
}

void CustomersManager::Start() {
  SetStorages();
  StartSpawnRoutine();
  SetThiefCount();
}

void CustomersManager::SetStorages() {
  // Cleared before the wiring test, so an unwired container leaves no stands rather than outdated
  // ones.
  storages.clear();
  RETURN_IF_UNWIRED(storageContainer);
  for (Storage* storage : storageContainer->GetComponentsInChildren<Storage>())
    storages.emplace_back(storage);
}

// Adjusts the list without a rescan: a new stand goes to the end whatever its place in the
// hierarchy, and removing one that is not listed changes nothing.
void CustomersManager::UpdateStorages(bool add, Storage& storage) {
  if (add) {
    storages.emplace_back(&storage);
    return;
  }
  auto it = std::find(storages.begin(), storages.end(), &storage);
  if (it != storages.end()) storages.erase(it);
}

engine::Transform* CustomersManager::GetStrgContainer() const {
  return storageContainer ? &storageContainer->transform() : nullptr;
}

int CustomersManager::UniqueRandomInt(int min, int max) {
  return game::UniqueRandomInt(usedValues, min, max);
}

void CustomersManager::SetThiefCount() {
  // Range leaves out its upper bound, so the + 1 makes 24 reachable: the target is 12 to 24.
  DB::ThiefCstmrsTarget = engine::Random::Range(kMinThiefTarget, kMaxThiefTarget + 1);
  DB::ThiefCstmrEnabled = false;
}

void CustomersManager::StartSpawnRoutine() {
  if (Cor_Spawning) StopCoroutine(Cor_Spawning);
  Cor_Spawning = StartCoroutine(SpawnCustomers());
}

engine::Routine CustomersManager::SpawnCustomers() {
  for (int i = 0; i < spawnLimit; ++i) {
    // Draws start at 0 and templates at 1, so a draw of 0 loads the template ending in "Customer
    // 1". A negative draw gives a number of 0 or less and ends the spawning.
    const int number = UniqueRandomInt(0, spawnLimit) + 1;
    if (number <= 0) break;
    const std::string path = customerResPath + " " + std::to_string(number);
    const engine::Template* tmpl = engine::Resources::Load(path);
    engine::Transform* container = AiContainer ? &AiContainer->transform() : nullptr;
    engine::GameObject* spawned = spawnPoint
                                      ? engine::Instantiate(tmpl, spawnPoint->transform().position(),
                                                            spawnPoint->transform().rotation(), container)
                                      : engine::Instantiate(tmpl, container);
    CustomerAI* customer = spawned ? spawned->GetComponent<CustomerAI>() : nullptr;
    if (customer) {
      customer->SetData(*this);
      ai.emplace_back(customer);
    } else {
      // A failed spawn still uses up its number and its delay; the loop then goes on.
      engine::Log::Error("No customer template at \"{}\"", path);
    }
    co_await engine::WaitForSeconds{engine::Random::Range(spawnDelayRange.x, spawnDelayRange.y)};
  }
  // Marks the routine as finished, so a later StartSpawnRoutine has nothing to stop.
  Cor_Spawning = 0;
}

}  // namespace game
