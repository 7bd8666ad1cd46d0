#include "app/shop/ScriptWindow.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "frontend/platform/Gl.h"
#include "frontend/platform/Screenshot.h"

namespace shop {

namespace {

// Shows each frame of the run once the World has finished it.
struct PresentEachFrame : engine::WorldSystem {
  ScriptWindow* window = nullptr;
  engine::World* world = nullptr;
  void FrameEnd() override {
    if (window) window->Present(*world);
  }
};

}  // namespace

std::unique_ptr<ScriptWindow> ScriptWindow::Open(const ScriptWindowOptions& options) {
  std::unique_ptr<ScriptWindow> window(new ScriptWindow(options));
  window->window_ = frontend::Window::Open(options.window);
  if (!window->window_) return nullptr;
  window->renderer_ = frontend::Renderer::Create(window->fonts_, options.renderer);
  if (!window->renderer_) return nullptr;
  window->window_->DrawableSize(window->width_, window->height_);
  return window;
}

ScriptWindow::ScriptWindow(const ScriptWindowOptions& options)
    : options_(options), fonts_(frontend::FontStack::DebianSlots()) {}

void ScriptWindow::Attach(engine::World& world, const std::filesystem::path& dataFolder) {
  shotsFolder_ = options_.shotsFolder.empty() ? dataFolder : options_.shotsFolder;
  if (options_.fast) return;
  auto& presenter = world.System<PresentEachFrame>();
  presenter.window = this;
  presenter.world = &world;
}

// The game plays on the headless screen, so that swipes and taps in pixels do in the window what
// they do in shop-sim; only the picture is laid out and drawn at the window's size.
void ScriptWindow::Draw(engine::World& world) {
  engine::UiSystem& ui = world.System<engine::UiSystem>();
  engine::Screen::SetSize(width_, height_);
  ui.UpdateLayout();
  renderer_->Render(world, width_, height_);
  engine::Screen::SetSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
  ui.UpdateLayout();
}

void ScriptWindow::Present(engine::World& world) {
  if (closed_) return;
  const auto frameStart = std::chrono::steady_clock::now();
  SDL_Event e;
  while (SDL_PollEvent(&e))  // the script is the only input
    if (e.type == SDL_QUIT) {
      engine::Log::Info("the window was closed: the script plays on without it");
      closed_ = true;
      return;
    }
  Draw(world);
  window_->Swap();
  std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / 60));
}

void ScriptWindow::PrintStats(engine::World& world, const std::string& name) {
  // The same view drawn again and again: its median time is the frame's cost to the renderer.
  constexpr int kDraws = 15;
  std::vector<double> ms;
  for (int i = 0; i < kDraws; ++i) {
    const auto start = std::chrono::steady_clock::now();
    Draw(world);
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(ms.begin(), ms.begin() + kDraws / 2, ms.end());
  const frontend::FrameStats& s = renderer_->stats();
  fmt::print("screenshot {}: {:.2f} ms per frame, {} draws, {} instances, {} triangles, {} shadow casters, {} texts\n",
             name, ms[kDraws / 2], s.drawCalls, s.instances, s.triangles, s.shadowCasters, s.texts);
  std::fflush(stdout);
}

bool ScriptWindow::Screenshot(engine::World& world, const std::string& name, std::string& error) {
  Draw(world);
  const frontend::Image image = frontend::ReadFramebuffer(width_, height_);
  window_->Swap();
  if (options_.stats) PrintStats(world, name);
  if (frontend::LooksBlank(image)) {
    error = "the frame of screenshot " + name + " is blank";
    return false;
  }
  const std::filesystem::path file = shotsFolder_ / (name + ".png");
  if (!frontend::WritePng(file.string(), image)) {
    error = "screenshot " + name + " could not be written to " + file.string();
    return false;
  }
  return true;
}

}  // namespace shop
