#pragma once
// GPU copies of the shared meshes and pictures, made on first use and kept while the engine's
// object lives. Entries whose object has gone are dropped by Sweep.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "frontend/platform/Gl.h"

namespace frontend {

// Vertex layout: position, normal, colour (4 bytes), uv.
struct GpuVertex {
  float position[3];
  float normal[3];
  std::uint8_t color[4];
  float uv[2];
};

struct GpuMesh {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  GLsizei indexCount = 0;
  std::uint32_t serial = 0;  // small number for sorting draws
};

class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // Null for an empty or invalid mesh (logged once).
  const GpuMesh* Get(const std::shared_ptr<const engine::Mesh>& mesh);
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const engine::Mesh> source;
    GpuMesh gpu;
  };
  static void Release(GpuMesh& gpu);
  std::unordered_map<const engine::Mesh*, Entry> entries_;
  std::uint32_t nextSerial_ = 1;
};

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture's texture, or the plain white one for none or an invalid picture.
  GLuint Get(const std::shared_ptr<const engine::Picture>& picture);
  GLuint white() const { return white_; }
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const engine::Picture> source;
    GLuint texture = 0;
  };
  std::unordered_map<const engine::Picture*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace frontend
