#pragma once
// The window a play script is shown in (`shop --script`): every frame of the run is drawn and
// paced to the display's rate, or, when fast, only the screenshots are drawn. It reads the World
// and never feeds it input, so a script plays exactly as it does in shop-sim.
#include <filesystem>
#include <memory>
#include <string>

#include "app/shop-sim/ScriptRunner.h"
#include "frontend/platform/Window.h"
#include "frontend/render/Renderer.h"
#include "frontend/text/FontStack.h"

namespace shop {

struct ScriptWindowOptions {
  frontend::WindowOptions window;
  frontend::RendererOptions renderer;
  bool fast = false;   // draw the screenshots only, as fast as the machine can
  bool stats = false;  // print the figures of every screenshot's frame
  std::filesystem::path shotsFolder;  // where screenshots go; the run's data folder if empty
};

class ScriptWindow : public sim::ScriptScreen {
 public:
  // Null (with a logged reason) when no window or renderer can be made.
  static std::unique_ptr<ScriptWindow> Open(const ScriptWindowOptions& options);

  void Attach(engine::World& world, const std::filesystem::path& dataFolder) override;
  bool Screenshot(engine::World& world, const std::string& name, std::string& error) override;

  // Draws and shows one frame of the run (called at the end of each of its frames).
  void Present(engine::World& world);

 private:
  explicit ScriptWindow(const ScriptWindowOptions& options);
  void Draw(engine::World& world);
  void PrintStats(engine::World& world, const std::string& name);

  ScriptWindowOptions options_;
  std::unique_ptr<frontend::Window> window_;
  frontend::FontStack fonts_;
  std::unique_ptr<frontend::Renderer> renderer_;
  std::filesystem::path shotsFolder_;
  bool closed_ = false;  // the window was closed: the script runs on undrawn
  int width_ = 0, height_ = 0;
};

}  // namespace shop
