/*
 * Gathers coloured, textured triangles in memory and draws them in runs that share a texture.
 * SetTexture opens a segment at the current vertex count, triangles added later fall into it, and
 * Draw uploads the whole list once, then makes one call per segment that has vertices. SetTexture
 * has to come before the first triangle, since vertices ahead of the first segment are not drawn.
 * Draw keeps the list, so Clear starts a new one.
 */
#include "frontend/render/QuadBatch.h"

#include <algorithm>

#include "frontend/render/Shaders.h"

namespace frontend {

QuadBatch::QuadBatch()
    : program_(GlProgram::Build("quads", shaders::kTextVertex, shaders::kTextFragment)),
      viewProjection_(program_.Uniform("uViewProjection")),
      picture_(program_.Uniform("uPicture")) {
  if (program_) {
    program_.Use();
    // The sampler's unit is stored in the program, so setting it once is enough.
    glUniform1i(program_.Uniform("uAtlas"), 0);
  }
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(QuadVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE maps bytes 0 to 255 onto 0.0 to 1.0 in the shader.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(QuadVertex, color)));
  glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::SetColor(QuadVertex& v, engine::Color c) {
  const auto byte = [](float f) {
    // Clamps first, then rounds to nearest: 0.5 gives 128, and 1.5 gives 255 instead of wrapping.
    return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  v.color[0] = byte(c.r), v.color[1] = byte(c.g), v.color[2] = byte(c.b), v.color[3] = byte(c.a);
}

void QuadBatch::SetTexture(GLuint texture, bool picture) {
  if (!segments_.empty() && segments_.back().texture == texture && segments_.back().picture == picture)
    return;
  if (!segments_.empty() && segments_.back().first == vertices_.size()) segments_.pop_back();  // never used
  segments_.push_back({texture, picture, vertices_.size()});
}

void QuadBatch::Draw(const engine::Mat4& viewProjection, FrameStats& stats) {
  if (vertices_.empty() || !program_ || segments_.empty()) return;
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex));
  // Null data asks for fresh storage, so the driver need not wait for draws still reading the old
  // contents.
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  // Matches neither 0 nor 1, so the first segment drawn sets the uniform.
  int picture = -1;
  for (size_t i = 0; i < segments_.size(); ++i) {
    const Segment& s = segments_[i];
    // A segment ends where the next starts: firsts 0 and 6 with 9 vertices give 0 to 6 and 6 to 9.
    const size_t end = i + 1 < segments_.size() ? segments_[i + 1].first : vertices_.size();
    if (end == s.first) continue;
    glBindTexture(GL_TEXTURE_2D, s.texture);
    const int wanted = s.picture ? 1 : 0;
    if (wanted != picture) glUniform1i(picture_, picture = wanted);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(s.first), static_cast<GLsizei>(end - s.first));
    ++stats.drawCalls;
  }
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

}  // namespace frontend
