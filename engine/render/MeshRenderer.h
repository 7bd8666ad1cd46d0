#pragma once
// Draws a shared mesh with a material at its object's transform.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderScene.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  std::shared_ptr<const Mesh> mesh;
  Material material;
  bool castShadows = true;

  void OnEnable() override;
  void OnDisable() override;

  // The mesh's bounds in world space; recomputed only when the object moves or the mesh changes.
  const Bounds& worldBounds() const;

 private:
  friend class RenderList<MeshRenderer>;
  size_t renderSlot_ = static_cast<size_t>(-1);
  mutable std::uint64_t boundsVersion_ = 0;
  mutable const Mesh* boundsMesh_ = nullptr;
  mutable Bounds worldBounds_;
};

}  // namespace engine
