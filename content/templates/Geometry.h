#pragma once
// Small helpers for building templates out of primitives and named points.
#include <string>

#include "content/layout/ShopLayout.h"
#include "engine/core/GameObject.h"

namespace content {

// The local pose of a part inside a model: position, Euler angles in degrees, scale.
inline engine::Mat4 At(engine::Vec3 position, engine::Vec3 euler = {}, engine::Vec3 scale = {1, 1, 1}) {
  return engine::Mat4::TRS(position, engine::Quat::Euler(euler), scale);
}

// An empty child at a local pose (a point other parts look up by name).
engine::GameObject& AddPoint(engine::GameObject& parent, std::string name, const Pose& pose);
engine::GameObject& AddPoint(engine::GameObject& parent, std::string name, engine::Vec3 position);
// A child drawn as a box of the block's size and colour at the block's centre (local).
engine::GameObject& AddBlock(engine::GameObject& parent, const Block& block);
// A box model of a given size and colour, its bottom at the local position; solid ones collide.
engine::GameObject& AddBox(engine::GameObject& parent, std::string name, engine::Vec3 bottomCenter,
                           engine::Vec3 size, engine::Color color, bool solid = false);

}  // namespace content
