/*
 * Builds the parts that stock templates put on their objects: outlines, touch boxes and the set
 * that makes an object carriable. Both touch targets start from the same hidden trigger box and
 * differ only in the input component that receives the item. MakePickable joins these parts on one
 * root, and its shape's physicsOn flag decides whether the object starts solid and moving or
 * inert.
 */
#include "content/stock/StockParts.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Highlight.h"
#include "game/player/ItemTouchInput.h"
#include "game/player/PickableItem.h"
#include "game/player/StorageTouchInput.h"
#include "game/player/Throwable.h"
#include "game/stock/ClotheData.h"

namespace content {

using engine::GameObject;
using engine::Vec3;

namespace {

GameObject& Target(GameObject& parent, const char* name, Vec3 center, Vec3 size) {
  GameObject& tap = *engine::World::Current().CreateObject(name, &parent.transform());
  tap.layer = engine::Layers::NameToLayer(game::ClotheData::kLayerTouchInput);
  auto* collider = tap.AddComponent<engine::BoxCollider>();
  collider->SetTrigger(true);
  collider->SetCenter(center);
  collider->SetSize(size);
  tap.SetActive(false);  // shown while its object is aimed at
  return tap;
}

// Has to name the same layer that Target gives its boxes, or the inputs' mask would leave out
// their own box.
unsigned TouchLayers() { return engine::LayerMask::GetMask({game::ClotheData::kLayerTouchInput}); }

}  // namespace

engine::Highlight* AddOutline(GameObject& object) {
  auto* outline = object.AddComponent<engine::Highlight>();
  outline->SetEnabled(false);
  return outline;
}

GameObject& AddTapTarget(GameObject& parent, game::Item& item, Vec3 center, Vec3 size) {
  GameObject& tap = Target(parent, "TapTarget", center, size);
  auto* input = tap.AddComponent<game::ItemTouchInput>();
  input->item = &item;
  input->touchInputLayerMask = TouchLayers();
  return tap;
}

GameObject& AddHoldTarget(GameObject& parent, game::Item& item, Vec3 center, Vec3 size) {
  GameObject& tap = Target(parent, "HoldTarget", center, size);
  auto* input = tap.AddComponent<game::StorageTouchInput>();
  input->item = &item;
  input->touchInputLayerMask = TouchLayers();
  return tap;
}

game::PickableItem& MakePickable(GameObject& root, GameObject& meshContainer, const PickableShape& shape) {
  auto* collider = root.AddComponent<engine::BoxCollider>();
  collider->SetCenter(shape.colliderCenter);
  collider->SetSize(shape.colliderSize);
  // With physicsOn false the collider is off and the body kinematic, so the object stays where it
  // is put. The touch target is a child with its own collider, which this switch leaves alone.
  collider->SetEnabled(shape.physicsOn);
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetMass(shape.mass);
  body->SetKinematic(!shape.physicsOn);
  body->SetCollisionDetectionMode(shape.physicsOn ? engine::CollisionDetectionMode::ContinuousDynamic
                                                  : engine::CollisionDetectionMode::ContinuousSpeculative);
  auto* pickable = root.AddComponent<game::PickableItem>();
  pickable->meshContainer = &meshContainer;
  pickable->inHandPosition = shape.inHandPosition;
  pickable->inHandRotation = shape.inHandRotation;
  pickable->fistCloseWeight = shape.fistCloseWeight;
  pickable->rb = body;
  // An outline added earlier, for example by AddOutline, is reused, so the root doesn't get a
  // second one.
  if (!root.GetComponent<engine::Highlight>()) root.AddComponent<engine::Highlight>()->SetEnabled(false);
  pickable->highlighter = root.GetComponent<engine::Highlight>();
  // Shares the collider's centre but is a tenth larger, so it encloses it: a side of 0.5 becomes
  // 0.55, reaching 0.025 past each face.
  pickable->touchInputObject =
      &AddTapTarget(root, *pickable, shape.colliderCenter, shape.colliderSize * 1.1f);
  root.AddComponent<game::Throwable>();
  return *pickable;
}

}  // namespace content
