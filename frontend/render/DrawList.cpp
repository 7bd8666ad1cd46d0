/*
 * Collects the meshes of a pass and turns them into as few instanced calls as their sort keys
 * allow. Add stores a record with its key, Finish sorts the records and cuts them into batches,
 * Upload copies the sorted records to the GPU and Draw passes the accepted batches to DrawBatch.
 * Finish must follow the last Add, and Upload must follow Finish, because a batch names its
 * records by their position in the sorted array.
 */
#include "frontend/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace frontend {

namespace {

constexpr std::uint64_t kTransparentBit = 1ull << 63;
constexpr std::uint64_t kMirroredBit = 1ull << 62;

void SetInstanceAttributes(size_t firstInstance) {
  const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
  // GL ES 3.0 has no draw call with a base instance, so a batch reaches its first record by
  // shifting every attribute's offset by that many whole records.
  const size_t base = firstInstance * sizeof(InstanceData);
  auto attribute = [&](GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offset));
    glVertexAttribDivisor(location, 1);
  };
  // A matrix attribute takes one location per column: the model uses 4 to 7 and the normal matrix
  // 8 to 10. Column 2 of the model starts 2 * 4 * 4 = 32 bytes into the record.
  for (GLuint c = 0; c < 4; ++c) attribute(4 + c, 4, offsetof(InstanceData, model) + c * 4 * sizeof(float));
  for (GLuint c = 0; c < 3; ++c) attribute(8 + c, 3, offsetof(InstanceData, normal) + c * 3 * sizeof(float));
  attribute(11, 4, offsetof(InstanceData, color));
  attribute(12, 4, offsetof(InstanceData, emission));
}

}  // namespace

void DrawList::Clear() {
  items_.clear();
  batches_.clear();
}

void DrawList::Add(const GpuMesh& mesh, GLuint texture, bool transparent, const engine::Mat4& model,
                   engine::Color color, engine::Color emission, engine::Fabric fabric) {
  Item& item = items_.emplace_back();
  // Only the address is kept, so the mesh must stay alive and in place until the list has been
  // drawn or cleared.
  item.mesh = &mesh;
  item.texture = texture;
  InstanceData& d = item.data;
  std::memcpy(d.model, model.m, sizeof d.model);
  // Inverse transpose of the upper 3x3 through its cofactors (the determinant's scale cancels
  // once the shader normalises).
  const float* m = model.m;
  const float a = m[0], b = m[4], c = m[8], e = m[1], f = m[5], g = m[9], h = m[2], i = m[6], j = m[10];
  // Cofactors C(row, column) of the 3x3 with rows (a b c), (e f g), (h i j).
  const float c00 = f * j - g * i, c01 = g * h - e * j, c02 = e * i - f * h;
  const float c10 = c * i - b * j, c11 = a * j - c * h, c12 = b * h - a * i;
  const float c20 = b * g - c * f, c21 = c * e - a * g, c22 = a * f - b * e;
  const float cof[9] = {c00, c10, c20, c01, c11, c21, c02, c12, c22};  // column-major
  const float det = a * c00 + b * c01 + c * c02;
  const float sign = det < 0 ? -1.0f : 1.0f;
  // The cofactors equal the inverse transpose times the determinant, so a negative determinant
  // would turn normals round. For a scale of (-1, 1, 1) the diagonal is (1, -1, -1) and the
  // determinant -1; the sign restores (-1, 1, 1).
  for (int k = 0; k < 9; ++k) d.normal[k] = cof[k] * sign;
  d.color[0] = color.r, d.color[1] = color.g, d.color[2] = color.b, d.color[3] = color.a;
  d.emission[0] = emission.r, d.emission[1] = emission.g, d.emission[2] = emission.b,
  d.emission[3] = static_cast<float>(fabric);
  // From the top: transparent in bit 63, mirrored in bit 62, 30 bits of mesh serial, then the
  // texture in the low 32. Opaque records therefore sort first, and equal keys can share a draw
  // call.
  item.key = (transparent ? kTransparentBit : 0) | (det < 0 ? kMirroredBit : 0) |
             (static_cast<std::uint64_t>(mesh.serial & 0x3fffffff) << 32) | texture;
}

void DrawList::Finish() {
  order_.resize(items_.size());
  for (size_t k = 0; k < order_.size(); ++k) order_[k] = static_cast<std::uint32_t>(k);
  // Indices are sorted instead of the large records. Ties fall back to the index, so records with
  // equal keys keep the order in which they were added.
  std::sort(order_.begin(), order_.end(), [&](std::uint32_t x, std::uint32_t y) {
    return items_[x].key != items_[y].key ? items_[x].key < items_[y].key : x < y;
  });
  sorted_.resize(items_.size());
  batches_.clear();
  for (size_t k = 0; k < order_.size(); ++k) {
    const Item& item = items_[order_[k]];
    sorted_[k] = item.data;
    // A change of key opens a batch. Keys A, A, B give one batch with first 0 and count 2, and one
    // with first 2 and count 1. At k = 0 the list of batches is empty, so order_[k - 1] is not
    // read.
    if (batches_.empty() || items_[order_[k - 1]].key != item.key)
      batches_.push_back(
          {item.mesh, item.texture, (item.key & kMirroredBit) != 0, (item.key & kTransparentBit) != 0, k, 0});
    ++batches_.back().count;
  }
}

void DrawList::Upload(GLuint instanceBuffer) const {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const auto bytes = static_cast<GLsizeiptr>(sorted_.size() * sizeof(InstanceData));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // orphan last pass's records
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, sorted_.data());
}

void DrawList::DrawBatch(const Batch& batch, BoundState& bound, FrameStats& stats) const {
  glBindVertexArray(batch.mesh->vao);
  SetInstanceAttributes(batch.first);  // from the instance buffer Draw bound
  if (bound.texture != batch.texture) glBindTexture(GL_TEXTURE_2D, bound.texture = batch.texture);
  // The bound value starts at -1, which matches neither case, so the first batch drawn sets the
  // winding whatever was left before.
  if (bound.mirrored != int{batch.mirrored}) {
    bound.mirrored = batch.mirrored;
    // A mirrored model turns its clockwise fronts anticlockwise on screen.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  }
  glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.count));
  ++stats.drawCalls;
  stats.instances += static_cast<int>(batch.count);
  stats.triangles += static_cast<long long>(batch.mesh->indexCount / 3) * static_cast<long long>(batch.count);
}

}  // namespace frontend
