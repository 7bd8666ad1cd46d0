#pragma once
// Textured, coloured triangles drawn with blending: glyphs and plain quads from the glyph atlas
// (its solid block), and pictures. Consecutive triangles on one texture go in one call; world
// text and the UI both build on it.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "frontend/platform/Gl.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/GlProgram.h"

namespace frontend {

struct QuadVertex {
  float position[3];
  float uv[2];
  std::uint8_t color[4];
};

class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;
  bool ready() const { return bool(program_); }

  void Clear() {
    vertices_.clear();
    segments_.clear();
  }
  bool empty() const { return vertices_.empty(); }
  // What the following triangles sample: the atlas's coverage, or a picture's colours.
  void SetTexture(GLuint texture, bool picture);
  void AddTriangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
  }
  // Corners clockwise from the top left as the viewer sees them.
  void AddQuad(const QuadVertex& topLeft, const QuadVertex& topRight, const QuadVertex& bottomRight,
               const QuadVertex& bottomLeft) {
    vertices_.insert(vertices_.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
  }
  static void SetColor(QuadVertex& v, engine::Color c);

  // Draws with the current depth state (blending on, culling off for the call).
  void Draw(const engine::Mat4& viewProjection, FrameStats& stats);

 private:
  struct Segment {
    GLuint texture;
    bool picture;
    size_t first;
  };
  GlProgram program_;
  GLint viewProjection_, picture_;
  GLuint vao_ = 0, buffer_ = 0;
  std::vector<QuadVertex> vertices_;
  std::vector<Segment> segments_;
};

}  // namespace frontend
