/*
 * Opens an SDL window with a GL context, and offers resizing queries, fullscreen switching and
 * buffer swapping on it. Open builds the object step by step: video subsystem, attributes, window,
 * context, swap interval. Each step records what it acquired in the object, and the destructor
 * releases just those parts, so a failure at any point only has to return null.
 */
#include "frontend/platform/Window.h"

#include <SDL2/SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/Log.h"
#include "frontend/platform/Gl.h"

namespace frontend {

namespace {

SDL_GLContext CreateContext(SDL_Window* window, bool es) {
  // SDL keeps these attributes globally and reads them when a context is created, so each attempt
  // sets the profile and both version numbers again: 3.0 for ES, 3.3 for core.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  return SDL_GL_CreateContext(window);
}

// Mesa's drivers leave allocations behind when they are unloaded with the last window, and
// LeakSanitizer cannot tell whose they were. Sanitized builds keep every library loaded.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        // The main program is listed with an empty name and is skipped. RTLD_NOLOAD touches only
        // libraries already in memory and RTLD_NODELETE pins them, so the returned handle need not
        // be kept. Returning 0 continues the walk.
        if (info->dlpi_name && *info->dlpi_name)
          dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  std::unique_ptr<Window> w(new Window());
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      engine::Log::Error("no video: {}", SDL_GetError());
      return nullptr;
    }
    // Set only when this object started video itself; if video was already running, the destructor
    // leaves it to whoever started it.
    w->startedVideo_ = true;
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The attributes must name the profile before the window exists on some drivers.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
  if (!w->window_) {
    engine::Log::Error("the window could not be created: {}", SDL_GetError());
    return nullptr;
  }
  w->fullscreen_ = options.fullscreen;
  SDL_GLContext context = CreateContext(w->window_, true);
  if (!context) {
    engine::Log::Warning("no GL ES 3.0 context ({}); trying desktop GL 3.3", SDL_GetError());
    context = CreateContext(w->window_, false);
  }
  if (!context) {
    engine::Log::Error("no GL context: {}", SDL_GetError());
    return nullptr;
  }
  w->context_ = context;
  // The context must be current before the swap interval is set and before glGetString is called
  // below. The libraries are pinned after this point so that the driver's are already loaded.
  SDL_GL_MakeCurrent(w->window_, context);
  KeepLibrariesLoaded();
  // Adaptive vsync first (tears instead of stalling when a frame is late), then plain vsync;
  // without either the frame loop's pacing alone keeps the rate.
  if (!options.vsync || (SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0))
    SDL_GL_SetSwapInterval(0);
  engine::Log::Info("GL: {} on {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver());
  return w;
}

// Releases in the reverse order of Open: the context before its window, and video last. After a
// failed Open some of these members are still null or false and are skipped.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ToggleFullscreen() {
  // The flag is flipped first because the call below reads the wanted state from it; on failure it
  // is flipped back, so it keeps matching the window and the next toggle tries the same change
  // again.
  fullscreen_ = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    engine::Log::Warning("fullscreen could not be switched: {}", SDL_GetError());
    fullscreen_ = !fullscreen_;
  }
}

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void Window::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

bool Window::minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace frontend
