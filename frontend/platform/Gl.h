#pragma once
// The GL ES 3.0 API. The desktop loads it through epoxy, which finds GL ES or desktop GL at run
// time; the browser's WebGL 2 is GL ES 3.0 itself and is linked directly.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace frontend {

// Desktop GL wants its own shader dialect; GL ES and WebGL share one.
inline bool IsDesktopGl() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

}  // namespace frontend
