// What makes a product item pickable and throwable: a body and a collider (both resting until
// the item is thrown or lies loose), the pick-up part with its tap target and the throw.
#include "content/player/PlayerTemplates.h"
#include "content/templates/Geometry.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Highlight.h"
#include "game/player/ItemTouchInput.h"
#include "game/player/PickableItem.h"
#include "game/player/Throwable.h"
#include "game/stock/ClotheData.h"

namespace content {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr Vec3 kGarmentSize{0.32f, 0.1f, 0.26f};  // the folded garment
constexpr Vec3 kShoesSize{0.3f, 0.14f, 0.3f};
// Heavy enough that a throw into open space (an impulse of 250) flies a few metres.
constexpr float kItemMass = 30;

}  // namespace

void AddPickableParts(GameObject& root, game::ClotheData& data) {
  const Vec3 size = data.IsShoes() ? kShoesSize : kGarmentSize;
  auto* collider = root.AddComponent<engine::BoxCollider>();
  collider->SetSize(size);
  collider->SetCenter({0, size.y * 0.5f, 0});
  collider->SetEnabled(false);  // in a box, on a rack or carried the item has no physics
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetMass(kItemMass);
  body->SetKinematic(true);

  auto* pickable = root.AddComponent<game::PickableItem>();
  pickable->infoProduct = data.ClotheDataType;
  pickable->instruction = "Tap to pick up";
  pickable->fistCloseWeight = 1;
  pickable->meshContainer = data.IsShoes() ? data.hangerMesh : data.packMesh;
  pickable->highlighter = root.GetComponent<engine::Highlight>();
  GameObject& tap = AddPoint(root, "PickTapTarget", Vec3{0, size.y * 0.5f, 0});
  tap.layer = engine::Layers::NameToLayer(game::ClotheData::kLayerTouchInput);
  auto* tapCollider = tap.AddComponent<engine::BoxCollider>();
  tapCollider->SetSize(size + Vec3{0.04f, 0.04f, 0.04f});
  tapCollider->SetTrigger(true);
  auto* touch = tap.AddComponent<game::ItemTouchInput>();
  touch->item = pickable;
  touch->touchInputLayerMask = engine::LayerMask::GetMask({game::ClotheData::kLayerTouchInput});
  tap.SetActive(false);
  pickable->touchInputObject = &tap;
  root.AddComponent<game::Throwable>();
  data.pickable = pickable;
}

}  // namespace content
