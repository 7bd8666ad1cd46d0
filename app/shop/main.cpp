// The game in a window. Until the game's scenes are registered, the window shows the renderer's
// showroom scene.
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "frontend/GameLoop.h"
#include "frontend/RenderDemo.h"

int main(int argc, char** argv) {
  CLI::App cli{"Shop: the clothes-shop game"};
  frontend::LoopOptions options;
  std::string size;
  std::string scene = "Menu";
  bool noVsync = false, noShadows = false;
  cli.add_option("--screenshot", options.screenshotPath, "Render, write this PNG and quit");
  cli.add_option("--frames", options.frames, "Frames to run (before the screenshot)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--size", size, "Window size, WxH (e.g. 1280x720)");
  cli.add_flag("--stats", options.stats, "Print frame time and draw calls");
  cli.add_option("--scene", scene, "Scene to start in");
  cli.add_flag("--fullscreen", options.window.fullscreen, "Start fullscreen (F11 toggles)");
  cli.add_flag("--no-vsync", noVsync, "Do not wait for the display's refresh");
  cli.add_flag("--no-shadows", noShadows, "Draw without the sun's shadow map");
  CLI11_PARSE(cli, argc, argv);

  if (!size.empty()) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(size.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0) {
      engine::Log::Error("--size wants WIDTHxHEIGHT, such as 1280x720, not '{}'", size);
      return 2;
    }
    options.window.width = w;
    options.window.height = h;
  }
  options.window.vsync = !noVsync;
  options.renderer.shadows = !noShadows;

  frontend::RegisterRenderDemo();
  if (!engine::SceneManager::IsRegistered(scene)) {
    engine::Log::Warning("scene '{}' is not registered: showing the renderer's showroom", scene);
    scene = frontend::kRenderDemoScene;
  }
  engine::World world;
  world.LoadScene(scene);
  return frontend::RunGameLoop(world, options);
}
