/*
 * Uploads meshes and pictures to GL the first time they are asked for and hands back the same
 * objects on later calls. Both caches key their entries by the object's raw address and hold a
 * weak_ptr, so an entry does not keep its mesh or picture alive. Get replaces an expired entry
 * found at the address it is asked about, and Sweep frees the others. Input that fails validation
 * is remembered as an entry without GL objects. The destructors delete GL names, so the caches
 * must go while the GL context is still current.
 */
#include "frontend/render/GpuCache.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "frontend/render/GlTexture.h"

namespace frontend {

namespace {

// Rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The clamp comes first because converting a
// float outside the byte's range is undefined.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Leaves the texture bound on the active unit and the unpack alignment at 1, so an upload that
// needs another alignment has to set its own.
GLuint UploadTexture(int width, int height, const std::uint8_t* rgba) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Must follow the level 0 upload. The minifying filter reads mipmaps, and without the full chain
  // the texture would count as incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  SetClampedSampling(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
  return texture;
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, entry] : entries_) Release(entry.gpu);
}

// GL ignores the name 0, so entries of meshes that were not uploaded can pass through here as
// well.
void MeshCache::Release(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  gpu = {};
}

// `mesh` must not be null. The pointer returned points into the map, where rehashing does not move
// it; it stays good until its entry is erased by Sweep or by a later Get for a reused address.
const GpuMesh* MeshCache::Get(const std::shared_ptr<const engine::Mesh>& mesh) {
  const engine::Mesh* key = mesh.get();
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    // The same address can come back for a new mesh once the old one is gone.
    if (!it->second.source.expired()) return it->second.gpu.vao ? &it->second.gpu : nullptr;
    Release(it->second.gpu);
    entries_.erase(it);
  }
  // Stored before the checks, so an empty or invalid mesh leaves an entry whose vao is 0. Later
  // calls then return null from the lookup above without logging again.
  Entry& entry = entries_[key];
  entry.source = mesh;
  if (mesh->indices.empty()) return nullptr;
  if (!mesh->IsValid()) {
    engine::Log::Warning("a mesh with {} vertices has mismatched arrays or indices out of range: not drawn",
                         mesh->vertexCount());
    return nullptr;
  }

  std::vector<GpuVertex> vertices(mesh->vertexCount());
  for (size_t i = 0; i < vertices.size(); ++i) {
    GpuVertex& v = vertices[i];
    const engine::Vec3 p = mesh->positions[i], n = mesh->normals[i];
    const engine::Color c = mesh->colors.empty() ? engine::Color::White() : mesh->colors[i];
    const engine::Vec2 uv = mesh->uvs.empty() ? engine::Vec2{} : mesh->uvs[i];
    // V is flipped: a mesh uv of (0.2, 0.25) is stored as (0.2, 0.75).
    v = {{p.x, p.y, p.z},
         {n.x, n.y, n.z},
         {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)},
         {uv.x, 1 - uv.y}};
  }
  GpuMesh& gpu = entry.gpu;
  gpu.serial = nextSerial_++;
  gpu.indexCount = static_cast<GLsizei>(mesh->indices.size());
  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.indexBuffer);
  // The element buffer binding is recorded in the bound VAO, so this has to happen between binding
  // the VAO and unbinding it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(GpuVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
  glEnableVertexAttribArray(2);
  // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(GpuVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
  // Unbound so that a later element buffer binding cannot change this mesh's VAO.
  glBindVertexArray(0);
  return &gpu;
}

// Invalidates pointers that Get returned for meshes that have since died.
void MeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      Release(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = UploadTexture(1, 1, white);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
  glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<const engine::Picture>& picture) {
  if (!picture) return white_;
  auto it = entries_.find(picture.get());
  if (it != entries_.end()) {
    // A texture of 0 marks a picture that failed validation: it gets white again, without a second
    // warning.
    if (!it->second.source.expired()) return it->second.texture ? it->second.texture : white_;
    glDeleteTextures(1, &it->second.texture);
    entries_.erase(it);
  }
  Entry& entry = entries_[picture.get()];
  entry.source = picture;
  if (!picture->IsValid()) {
    engine::Log::Warning("a {}x{} picture has {} bytes of pixels: drawn plain", picture->width,
                         picture->height, picture->rgba.size());
    return white_;
  }
  entry.texture = UploadTexture(picture->width, picture->height, picture->rgba.data());
  return entry.texture;
}

void TextureCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace frontend
