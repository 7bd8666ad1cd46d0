#include "game/customers/CustomersManager.h"

#include <algorithm>

#include "game/core/EventsManager.h"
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

void CustomersManager::Start() { SetStorages(); }

void CustomersManager::SetStorages() {
  storages.clear();
  if (!storageContainer) return;
  for (Storage* storage : storageContainer->GetComponentsInChildren<Storage>())
    storages.emplace_back(storage);
}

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

}  // namespace game
