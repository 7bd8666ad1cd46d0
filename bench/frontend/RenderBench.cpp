// What a drawn frame costs on this machine's GL (offscreen Mesa when there is no display): the
// renderer's showroom at shop size and the game's own shop scene, with draw calls, instances and
// triangles as counters. Frame time here is CPU time for the World step plus the draw, read back
// with glFinish so the GPU's (llvmpipe's) work is counted too. Also what opening the shop screen on
// its store tab costs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/support/ContentOnce.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "frontend/RenderDemo.h"
#include "frontend/platform/Gl.h"
#include "frontend/platform/Window.h"
#include "frontend/render/Renderer.h"
#include "frontend/text/FontStack.h"
#include "game/core/Languages.h"
#include "game/localization/ChooseLanguage.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/settings/SettingsUI.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// One window and renderer for every benchmark of the run.
struct Gl {
  Gl() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    frontend::WindowOptions options;
    options.width = kWidth, options.height = kHeight, options.hidden = true, options.vsync = false;
    window = frontend::Window::Open(options);
    if (window) renderer = frontend::Renderer::Create(fonts);
    if (!renderer) {
      engine::Log::Error("no GL window for the benchmarks");
      std::abort();
    }
    engine::Screen::SetSize(kWidth, kHeight);
  }
  std::unique_ptr<frontend::Window> window;
  frontend::FontStack fonts{frontend::FontStack::DebianSlots()};
  std::unique_ptr<frontend::Renderer> renderer;
};

Gl& TheGl() {
  static Gl gl;
  return gl;
}

void DrawFrames(benchmark::State& state, engine::World& world) {
  Gl& gl = TheGl();
  for (int i = 0; i < 3; ++i) {  // warm the caches: meshes uploaded, glyphs rasterised
    world.Step(1.0f / 60);
    gl.renderer->Render(world, kWidth, kHeight);
  }
  glFinish();
  for (auto _ : state) {
    world.Step(1.0f / 60);
    gl.renderer->Render(world, kWidth, kHeight);
    glFinish();
  }
  const frontend::FrameStats& s = gl.renderer->stats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["instances"] = s.instances;
  state.counters["triangles"] = static_cast<double>(s.triangles);
  state.counters["shadow_casters"] = s.shadowCasters;
  state.counters["texts"] = s.texts;
}

void BM_ShowroomFrame(benchmark::State& state) {
  engine::World world;
  frontend::BuildRenderDemo(world, static_cast<int>(state.range(0)));
  DrawFrames(state, world);
}
BENCHMARK(BM_ShowroomFrame)->Arg(6)->Arg(60)->Unit(benchmark::kMillisecond);

// The argument is the render scale in per cent: the scene drawn at that share of the screen's
// size and stretched over it, the interface at full size.
void BM_ShopSceneFrame(benchmark::State& state) {
  bench_support::RegisterContentOnce();
  auto previous = engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
  {
    engine::World world;
    world.LoadScene("Gameplay");
    engine::Screen::SetRenderScale(static_cast<float>(state.range(0)) / 100);  // the scene applied the stored one
    DrawFrames(state, world);
  }
  engine::Screen::SetRenderScale(1);
  engine::SetPrefs(std::move(previous));
}
BENCHMARK(BM_ShopSceneFrame)->ArgName("render_scale")->Arg(100)->Arg(75)->Arg(50)->Unit(benchmark::kMillisecond);

// Opening the shop screen on the store tab: its 96 product tiles filled from the licences, laid
// out and drawn for the first time since it was shown. Only the interface is drawn and the shop
// is not stepped (the cameras are off): the scene behind the screen is BM_ShopSceneFrame's.
// Closing it again is not measured.
void BM_StoreTabOpen(benchmark::State& state) {
  bench_support::RegisterContentOnce();
  auto previous = engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
  {
    engine::World world;
    world.LoadScene("Gameplay");
    Gl& gl = TheGl();
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
    game::ShopCanvas* shop = world.FindObjectOfType<game::ShopCanvas>(true);
    if (!shop) {
      state.SkipWithError("the shop scene has no shop screen");
      return;
    }
    for (engine::Camera* camera : world.FindObjectsOfType<engine::Camera>()) camera->SetEnabled(false);
    engine::UiSystem& ui = world.System<engine::UiSystem>();
    auto draw = [&] {
      ui.UpdateLayout();
      gl.renderer->Render(world, kWidth, kHeight);
      glFinish();
    };
    for (auto _ : state) {
      shop->ActivePanel(game::ShopCanvas::kStoreTab, game::ShopCanvas::kProductsSubTab);
      draw();
      state.PauseTiming();
      shop->CloseShop();
      draw();
      state.ResumeTiming();
    }
    state.counters["texts"] = gl.renderer->stats().texts;
  }
  engine::SetPrefs(std::move(previous));
}
BENCHMARK(BM_StoreTabOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Switching the language with every canvas of the gameplay scene alive: the switch and the frame
// that draws it, every label re-read, refitted and reshaped. Each pass goes to the next language.
void BM_LanguageSwitch(benchmark::State& state) {
  bench_support::RegisterContentOnce();
  auto previous = engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
  {
    engine::World world;
    world.LoadScene("Gameplay");
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
    auto* settings = world.FindObjectOfType<game::SettingsUI>(true);
    auto* shop = world.FindObjectOfType<game::ShopCanvas>(true);
    if (!settings || !shop) {
      state.SkipWithError("the gameplay scene has no settings or shop canvas");
      return;
    }
    settings->gameObject().SetActive(true);
    if (settings->langPanel) settings->langPanel->SetActive(true);
    shop->gameObject().SetActive(true);
    Gl& gl = TheGl();
    // Every language drawn once, so that the glyphs are in the atlas as in a running game.
    for (int l = 0; l < game::kLanguageCount; ++l) {
      game::ChooseLanguage(static_cast<game::Languages>(l));
      world.Step(1.0f / 60);
      gl.renderer->Render(world, kWidth, kHeight);
    }
    glFinish();
    int language = 0;
    for (auto _ : state) {
      language = (language + 1) % game::kLanguageCount;
      game::ChooseLanguage(static_cast<game::Languages>(language));
      world.Step(1.0f / 60);
      gl.renderer->Render(world, kWidth, kHeight);
      glFinish();
    }
    state.counters["texts"] = gl.renderer->stats().texts;
  }
  engine::SetPrefs(std::move(previous));
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
