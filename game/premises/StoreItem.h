#pragma once
// A shop tool (the mop): it rests at its home until the player picks it up, and goes back there
// with the put-back button or after a cleaning. StoreItemsController shows the mop while the
// shop owns a usable one.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "game/core/Enums.h"

namespace game {

class StandAnimation;

class StoreItem : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Parent;  // the tool's home
  ItemType type = ItemType::Mop;
  engine::Vec3 StartPos, StartRotation;                // local pose at home, Euler degrees
  engine::Handle<engine::Collider> highlightCollider;  // the aim volume
  engine::Handle<StandAnimation> standAnimation;
  // Tagged kTrashTag; on only while the tool sweeps, so that the cans it touches go.
  engine::Handle<engine::Collider> triggerTrash;
  static constexpr std::string_view kTrashTag = "TriggerTrash";

  ItemType GetItemType() const { return type; }
  void ResetToOriginalState();
};

class StoreItemsController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> mop;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { UpdateStoreItemState(); }
  // On OnUpdateStoreItemState: the mop shows exactly while the shop owns a usable one.
  void UpdateStoreItemState();
};

}  // namespace game
