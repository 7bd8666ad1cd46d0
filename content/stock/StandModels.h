#pragma once
// Low-poly frames of the stands, decorations and fitting room, built from primitives by model kind
// and coloured from the catalogue. One mesh per furniture type, shared by every copy.
#include <memory>

#include "content/layout/StandLayout.h"
#include "content/loading/GameData.h"
#include "engine/render/Mesh.h"

namespace content {

// The frame of a stand standing on its root (the middle of its bottom), front along +z.
std::shared_ptr<const engine::Mesh> StandMesh(const FurnitureEntry& furniture, const StandLayout& layout);

}  // namespace content
