/*
 * Builds template parts out of layout data as children of a given object. Calls funnel downwards:
 * AddBox turns its arguments into a Block, AddBlock makes the child through AddPoint, and the pose
 * overload of AddPoint creates the object. AddBlock then lets the block's kind choose layer,
 * collider and shadow, while its colour decides whether it is drawn.
 */
#include "content/templates/Geometry.h"

#include <memory>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {

namespace {
// Boxes of every size share one unit mesh, scaled by their object.
const std::shared_ptr<const engine::Mesh>& UnitBox() {
  // Built on the first call and kept for the rest of the run, so each block adds only a reference
  // to it.
  static const auto mesh = std::make_shared<const engine::Mesh>(engine::Primitives::Box({1, 1, 1}));
  return mesh;
}
}  // namespace

engine::GameObject& AddPoint(engine::GameObject& parent, std::string name, const Pose& pose) {
  engine::GameObject* point = engine::World::Current().CreateObject(std::move(name), &parent.transform());
  point->transform().SetLocalPosition(pose.position);
  point->transform().SetLocalEulerAngles(pose.euler);
  return *point;
}

engine::GameObject& AddPoint(engine::GameObject& parent, std::string name, engine::Vec3 position) {
  return AddPoint(parent, std::move(name), Pose{position, {}});
}

engine::GameObject& AddBlock(engine::GameObject& parent, const Block& block) {
  engine::GameObject& object = AddPoint(parent, block.name, block.center);
  object.transform().SetLocalScale(block.size);
  switch (block.kind) {
    case BlockKind::Ground: object.layer = engine::Layers::NameToLayer("Ground"); break;
    case BlockKind::Wall:
    case BlockKind::Glass: object.layer = engine::Layers::NameToLayer("Wall"); break;
    case BlockKind::Fixture:
    // Ceiling and Model keep the layer they were created with and also get no collider; Fixture
    // keeps its layer but does collide.
    case BlockKind::Ceiling:
    case BlockKind::Model: break;
  }
  // Unit size: the object's scale makes it the block's.
  if (block.kind != BlockKind::Ceiling && block.kind != BlockKind::Model)
    object.AddComponent<engine::BoxCollider>();
  // A fully clear colour leaves out the renderer but not the collider, so such a wall still blocks
  // unseen.
  if (block.color.a > 0) {
    engine::Material material;
    material.baseColor = block.color;
    object.AddComponent<engine::MeshRenderer>(UnitBox(), material)->castShadows =
        block.kind != BlockKind::Glass;
  }
  return object;
}

engine::GameObject& AddBox(engine::GameObject& parent, std::string name, engine::Vec3 bottomCenter,
                           engine::Vec3 size, engine::Color color, bool solid) {
  // A block is placed by its centre, so the box is lifted by half its height: bottom at y 0 and
  // height 2 give a centre at y 1.
  return AddBlock(parent, {std::move(name), bottomCenter + engine::Vec3{0, size.y * 0.5f, 0}, size, color,
                           solid ? BlockKind::Fixture : BlockKind::Model});
}

}  // namespace content
