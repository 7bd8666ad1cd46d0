#pragma once
// The customers' side of the shop: the stands customers shop from, answered to anyone who asks
// through the hub, and the customers themselves.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class Storage;

class CustomersManager : public engine::Component {
 public:
  engine::Handle<engine::GameObject> storageContainer;  // parent of every stand in the shop
  std::vector<engine::Handle<Storage>> storages;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Every stand on an active object under the container, in hierarchy order.
  void SetStorages();
  void UpdateStorages(bool add, Storage& storage);
  const std::vector<engine::Handle<Storage>>* GetAllStrgs() const { return &storages; }
  engine::Transform* GetStrgContainer() const;
};

}  // namespace game
