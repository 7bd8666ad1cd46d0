#include "frontend/render/WorldTextPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "frontend/render/Shaders.h"

namespace frontend {

using engine::Vec3;
using engine::WorldText;

namespace {

constexpr float kBackgroundPadding = 0.25f;  // line heights around a text's panel
constexpr std::uint64_t kForgetAfterFrames = 300;

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

WorldTextPass::WorldTextPass(FontStack& fonts)
    : fonts_(fonts),
      shaper_(fonts),
      program_(GlProgram::Build("world text", shaders::kTextVertex, shaders::kTextFragment)) {
  glGenTextures(1, &atlasTexture_);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.size(), atlas_.size(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

WorldTextPass::~WorldTextPass() {
  glDeleteTextures(1, &atlasTexture_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

void WorldTextPass::BuildLayout(const WorldText& text, Layout& layout) {
  layout.revision = text.revision();
  layout.alignment = text.alignment;
  layout.quads.clear();
  layout.radius = 0;
  const ShapedText shaped = shaper_.Shape(text.text(), kPixelSize);
  layout.atlasGeneration = atlas_.generation();
  if (shaped.lines.empty() || shaped.lineHeight <= 0) return;

  const float unit = 1.0f / shaped.lineHeight;
  const float atlasSize = static_cast<float>(atlas_.size());
  const float blockHeight = static_cast<float>(shaped.lines.size());
  // The block is centred on the object: first baseline below the top by the ascender.
  const float top = blockHeight * 0.5f;
  const float firstBaseline = top - shaped.ascender * unit;
  float minX = 0, maxX = 0;
  for (size_t l = 0; l < shaped.lines.size(); ++l) {
    const ShapedLine& line = shaped.lines[l];
    const float width = line.width * unit;
    const float start = text.alignment == WorldText::Alignment::Left     ? 0
                        : text.alignment == WorldText::Alignment::Center ? -width * 0.5f
                                                                         : -width;
    minX = std::min(minX, start), maxX = std::max(maxX, start + width);
    const float baseline = firstBaseline - static_cast<float>(l);
    for (const ShapedGlyph& g : line.glyphs) {
      const AtlasGlyph* a = atlas_.Get(fonts_, g.font, g.glyph, kPixelSize);
      if (!a || a->width == 0) continue;
      const float x0 = start + (g.x + static_cast<float>(a->bearingX)) * unit;
      const float y1 = baseline + (g.y + static_cast<float>(a->bearingY)) * unit;
      layout.quads.push_back(
          {x0, y1 - static_cast<float>(a->height) * unit, x0 + static_cast<float>(a->width) * unit, y1,
           static_cast<float>(a->x) / atlasSize, static_cast<float>(a->y + a->height) / atlasSize,
           static_cast<float>(a->x + a->width) / atlasSize, static_cast<float>(a->y) / atlasSize, false});
    }
  }
  const float solid = (GlyphAtlas::kSolidSize * 0.5f) / atlasSize;
  const float p = kBackgroundPadding;
  layout.quads.insert(layout.quads.begin(),
                      {minX - p, -top - p, maxX + p, top + p, solid, solid, solid, solid, true});
  layout.radius = std::sqrt(std::max(minX * minX, maxX * maxX) + top * top) + p;
}

const WorldTextPass::Layout& WorldTextPass::LayoutOf(const WorldText& text) {
  Layout& layout = layouts_[&text];
  if (layout.revision != text.revision() || layout.alignment != text.alignment ||
      layout.atlasGeneration != atlas_.generation())
    BuildLayout(text, layout);
  layout.lastUsed = frame_;
  return layout;
}

bool WorldTextPass::BuildVertices(const engine::RenderScene& scene, unsigned cullingMask,
                                  engine::Quat cameraRotation, const Frustum& frustum, FrameStats& stats) {
  const std::uint64_t generation = atlas_.generation();
  vertices_.clear();
  const Vec3 cameraRight = cameraRotation * Vec3::Right(), cameraUp = cameraRotation * Vec3::Up();
  for (const WorldText* text : scene.texts.items()) {
    if (!(cullingMask & engine::LayerMask::Of(text->gameObject().layer)) || text->text().empty()) continue;
    const engine::Transform& t = text->transform();
    const engine::Mat4& m = t.localToWorld();
    const Vec3 origin = m.Translation();
    // Axes of the text plane in the world, one line height long.
    Vec3 right, up;
    if (text->facing == WorldText::Facing::Camera) {
      const float scale = t.lossyScale().y * text->size;
      right = cameraRight * scale, up = cameraUp * scale;
    } else {
      right = m.MultiplyVector(Vec3::Right()) * text->size, up = m.MultiplyVector(Vec3::Up()) * text->size;
    }
    const float lineLength = std::max(right.Length(), up.Length());
    // Culling needs the layout's size; a text never drawn before is laid out once here.
    const Layout& layout = LayoutOf(*text);
    if (layout.quads.size() <= 1 && text->background.a <= 0) continue;
    if (!frustum.IntersectsSphere(origin, layout.radius * lineLength)) continue;
    ++stats.texts;
    for (const Quad& q : layout.quads) {
      const engine::Color c = q.background ? text->background : text->color;
      if (c.a <= 0) continue;
      const std::uint8_t color[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
      const auto corner = [&](float x, float y, float u, float v) {
        const Vec3 p = origin + right * x + up * y;
        vertices_.push_back({{p.x, p.y, p.z}, {u, v}, {color[0], color[1], color[2], color[3]}});
      };
      // Clockwise seen from the reading side.
      corner(q.x0, q.y1, q.u0, q.v1);
      corner(q.x1, q.y1, q.u1, q.v1);
      corner(q.x1, q.y0, q.u1, q.v0);
      corner(q.x0, q.y1, q.u0, q.v1);
      corner(q.x1, q.y0, q.u1, q.v0);
      corner(q.x0, q.y0, q.u0, q.v0);
    }
  }
  return atlas_.generation() == generation;
}

void WorldTextPass::UploadAtlas() {
  if (atlas_.dirtyBottom() <= atlas_.dirtyTop()) return;
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int top = atlas_.dirtyTop();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, atlas_.size(), atlas_.dirtyBottom() - top, GL_RED,
                  GL_UNSIGNED_BYTE,
                  atlas_.pixels().data() + static_cast<size_t>(top) * static_cast<size_t>(atlas_.size()));
  glGenerateMipmap(GL_TEXTURE_2D);
  atlas_.MarkUploaded();
}

void WorldTextPass::Draw(const engine::RenderScene& scene, unsigned cullingMask, engine::Quat cameraRotation,
                         const engine::Mat4& viewProjection, const Frustum& frustum, FrameStats& stats) {
  ++frame_;
  if (!program_ || scene.texts.items().empty()) return;
  // A full atlas restarts while laying out; the second round then finds every glyph in place.
  if (!BuildVertices(scene, cullingMask, cameraRotation, frustum, stats)) {
    stats.texts = 0;
    BuildVertices(scene, cullingMask, cameraRotation, frustum, stats);
  }
  if (frame_ % kForgetAfterFrames == 0)
    std::erase_if(layouts_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > kForgetAfterFrames; });
  if (vertices_.empty()) return;
  UploadAtlas();

  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  glUniform1i(program_.Uniform("uAtlas"), 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);  // a fixed label reads backwards from behind, like a sign's print
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);  // text sits on the face of its label
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++stats.drawCalls;
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace frontend
