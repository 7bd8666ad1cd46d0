#pragma once
// A linked GL shader program. Sources are written for GLSL ES 3.00; the version line is chosen
// at run time so the same sources run on a desktop GL 3.3 core context.

#include <string>

#include "frontend/platform/Gl.h"

namespace frontend {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(GlProgram&& o) noexcept : id_(o.id_) { o.id_ = 0; }
  GlProgram& operator=(GlProgram&& o) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure logs the compiler's message and returns an empty program.
  static GlProgram Build(const std::string& name, const std::string& vertexBody,
                         const std::string& fragmentBody);

  explicit operator bool() const { return id_ != 0; }
  GLuint id() const { return id_; }
  GLint Uniform(const char* name) const { return id_ ? glGetUniformLocation(id_, name) : -1; }
  void Use() const { glUseProgram(id_); }

 private:
  GLuint id_ = 0;
};

}  // namespace frontend
