#pragma once
// Low-poly models of the products, built from primitives by model kind and coloured from the
// catalogue. Built once per product type and shared by every copy.
#include <memory>

#include "content/loading/GameData.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

struct ProductMeshes {
  std::shared_ptr<const engine::Mesh> hanging;  // as on a rack: hangs below its point
  std::shared_ptr<const engine::Mesh> packed;   // folded; none for shoes, which have one model
  std::shared_ptr<const engine::Mesh> worn;     // as on a mannequin, from the same point; none for shoes
  engine::Material material;                    // for each of them: the garment's cloth
};

// The meshes of a garment or a pair of shoes (shoes: `hanging` is the pair).
const ProductMeshes& MeshesFor(const ProductEntry& product);

}  // namespace content
