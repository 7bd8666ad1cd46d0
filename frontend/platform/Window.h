#pragma once
// The game window: SDL2 with a GL ES 3.0 context through epoxy (desktop GL 3.3 core when ES is
// not offered). With SDL_VIDEODRIVER=offscreen it renders with no display at all.
#include <memory>
#include <string>

struct SDL_Window;

namespace frontend {

struct WindowOptions {
  std::string title = "Shop";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool hidden = false;
};

class Window {
 public:
  // Null (with a logged reason) when no window or GL context can be made.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void ToggleFullscreen();
  // Size of the drawable in pixels (may differ from the window size on high-density screens).
  void DrawableSize(int& width, int& height) const;
  // Size in window coordinates (what mouse positions are given in).
  void WindowSize(int& width, int& height) const;
  bool minimized() const;
  void Swap();

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool startedVideo_ = false;
};

}  // namespace frontend
