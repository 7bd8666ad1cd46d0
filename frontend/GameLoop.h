#pragma once
// The window's frame loop: events in, one World step on real time, draw, swap; paced to the
// engine's target frame rate. For screenshots it steps a fixed 1/60 s so the picture repeats.
#include <string>

#include "frontend/platform/Window.h"
#include "frontend/render/Renderer.h"

namespace engine {
class World;
}

namespace frontend {

struct LoopOptions {
  WindowOptions window;
  RendererOptions renderer;
  std::string screenshotPath;  // written after `frames` frames, then the loop ends
  int frames = 0;              // 0: run until the window is closed
  bool stats = false;          // print frame time and draw calls
};

// Ends the loop after the current frame (the title menu's Quit button).
void RequestQuit();

// Returns the process exit code: 0, or 1 when the window, the renderer or the screenshot failed.
// In a browser it returns only that failure to open: the page's frames run on after main, and the
// program ends with the code when they stop.
int RunGameLoop(engine::World& world, const LoopOptions& options);

}  // namespace frontend
