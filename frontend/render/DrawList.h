#pragma once
// Instanced drawing: every visible mesh renderer becomes one instance record, and records
// sharing a mesh, a picture and a winding are drawn with a single instanced call.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "frontend/platform/Gl.h"
#include "frontend/render/GpuCache.h"

namespace frontend {

struct FrameStats {
  int drawCalls = 0;
  int instances = 0;
  long long triangles = 0;
  int shadowCasters = 0;
  int texts = 0;
  void Reset() { *this = {}; }
};

// Matches the instance attributes (locations 4-12) of the shaders.
struct InstanceData {
  float model[16];
  float normal[9];  // inverse transpose of the model's 3x3, column-major
  float color[4];
  float emission[4];  // w: the fabric (engine::Fabric as a number)
};

class DrawList {
 public:
  struct Batch {
    const GpuMesh* mesh;
    GLuint texture;
    bool mirrored;
    bool transparent;
    size_t first, count;
  };

  void Clear();
  void Add(const GpuMesh& mesh, GLuint texture, bool transparent, const engine::Mat4& model,
           engine::Color color, engine::Color emission, engine::Fabric fabric = engine::Fabric::None);
  // Sorts the records into batches (opaque ones first).
  void Finish();

  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  const std::vector<Batch>& batches() const { return batches_; }

  // Puts the sorted records into the shared instance buffer (replacing another list's).
  void Upload(GLuint instanceBuffer) const;
  // Draws the batches that pass `filter`; the records must be the last ones uploaded.
  template <class Filter>
  void Draw(GLuint instanceBuffer, FrameStats& stats, Filter&& filter) const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    BoundState bound;
    for (const Batch& b : batches_)
      if (filter(b)) DrawBatch(b, bound, stats);
  }

 private:
  struct Item {
    std::uint64_t key;
    const GpuMesh* mesh;
    GLuint texture;
    InstanceData data;
  };
  // What the previous batch of this Draw left bound, so runs of batches skip setting it again.
  struct BoundState {
    GLuint texture = ~0u;
    int mirrored = -1;
  };
  void DrawBatch(const Batch& batch, BoundState& bound, FrameStats& stats) const;

  std::vector<Item> items_;
  std::vector<std::uint32_t> order_;
  std::vector<InstanceData> sorted_;
  std::vector<Batch> batches_;
};

}  // namespace frontend
