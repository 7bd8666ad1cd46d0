/*
 * Compiles a vertex and a fragment source and links them into a program owned by one GlProgram.
 * Build compiles both stages before testing either, so one run logs the errors of both, and it
 * links only when both succeeded. An id of 0 stands for failure or emptiness throughout.
 */
#include "frontend/render/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace frontend {

namespace {

const char* VersionLine() {
  return IsDesktopGl()
             ? "#version 330 core\n"
             : "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
}

GLuint Compile(const std::string& name, GLenum stage, const std::string& body) {
  const GLuint shader = glCreateShader(stage);
  // GL joins the two strings, and #version has to come before any other code, so a body must not
  // bring its own.
  const char* parts[] = {VersionLine(), body.c_str()};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte is kept, so the log prints as an empty string when the driver
    // reports no length.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    engine::Log::Error("shader {} ({}) failed to compile: {}", name,
                       stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
  if (this != &o) {
    if (id_) glDeleteProgram(id_);
    id_ = o.id_;
    // Clearing the source leaves one owner; otherwise both destructors would delete the same
    // program.
    o.id_ = 0;
  }
  return *this;
}

GlProgram GlProgram::Build(const std::string& name, const std::string& vertexBody,
                           const std::string& fragmentBody) {
  GlProgram program;
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexBody);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentBody);
  if (vs && fs) {
    const GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok) {
      program.id_ = id;
    } else {
      char log[1024] = {};
      glGetProgramInfoLog(id, sizeof log, nullptr, log);
      engine::Log::Error("shader {} failed to link: {}", name, log);
      glDeleteProgram(id);
    }
  }
  // A linked program keeps its attached shaders alive until it is deleted itself. This also frees
  // the stage that compiled when the other did not.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return program;
}

}  // namespace frontend
