// The game in a window: registers the game's content, opens the saved preference store and runs
// the window's frame loop from the title scene. With --script it plays a scenario in the window
// instead, in a saved game of its own, as shop-sim plays it without one.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/shop-sim/Script.h"
#include "app/shop/ScriptWindow.h"
#include "app/shop/WebProbe.h"

#include "content/Content.h"
#include "content/templates/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/services/Analytics.h"
#include "frontend/GameLoop.h"
#include "frontend/RenderDemo.h"
#include "frontend/platform/FrameLoop.h"
#include "game/saving/SaveFailureNotice.h"

namespace {

bool ParseSize(const std::string& text, int& width, int& height) {
  char x = 0;
  return std::sscanf(text.c_str(), "%d%c%d", &width, &x, &height) == 3 && (x == 'x' || x == 'X') &&
         width > 0 && height > 0;
}

// Plays the script in the window; the exit code is shop-sim's for the same script.
int PlayScript(const std::string& file, const sim::SimOptions& simOptions, const shop::ScriptWindowOptions& options) {
  sim::Script script;
  std::vector<std::string> errors;
  if (!sim::LoadScript(file, script, errors)) {
    for (const auto& e : errors) engine::Log::Error("{}", e);
    return 1;
  }
  std::unique_ptr<shop::ScriptWindow> window = shop::ScriptWindow::Open(options);
  if (!window) return 1;
  std::string error;
  auto result = sim::RunScript(script, simOptions, std::cout, error, window.get());
  if (!result) {
    engine::Log::Error("{}", error);
    return 1;
  }
  std::cout << result->ToJson(script).dump() << std::endl;
  return result->failures == 0 && result->report.invariantFailures == 0 ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Shop: the clothes-shop game"};
  frontend::LoopOptions options;
  std::string size, dataFolder;
  std::string scene = "Menu";
  bool noVsync = false, noShadows = false;
  cli.add_option("--screenshot", options.screenshotPath, "Render, write this PNG and quit");
  cli.add_option("--frames", options.frames, "Frames to run (before the screenshot)")
      ->check(CLI::Range(0, 10000000));
  cli.add_option("--size", size, "Window size, WxH (e.g. 1280x720)");
  cli.add_flag("--stats", options.stats, "Print frame time and draw calls");
  cli.add_option("--scene", scene, "Scene to start in (RenderDemo: the renderer's showroom)");
  cli.add_option("--data-dir", dataFolder, "Folder of the saved game (default: the user's data folder)");
  cli.add_flag("--fullscreen", options.window.fullscreen, "Start fullscreen (F11 toggles)");
  cli.add_flag("--no-vsync", noVsync, "Do not wait for the display's refresh");
  cli.add_flag("--no-shadows", noShadows, "Draw without the sun's shadow map");
  std::string scriptFile, shotsFolder;
  bool fast = false, check = false;
  std::uint32_t seed = 1;
  cli.add_option("--script", scriptFile, "Play a scenario script in the window (screenshot lines write PNGs)");
  cli.add_option("--shots", shotsFolder, "Folder of a script's screenshots (default: its data folder)");
  cli.add_flag("--fast", fast, "Play the script as fast as possible, drawing only its screenshots");
  cli.add_flag("--check", check, "Check the game's invariants every frame of the script");
  cli.add_option("--seed", seed, "Seed of a script's random numbers");
  CLI11_PARSE(cli, argc, argv);

  if (!size.empty() && !ParseSize(size, options.window.width, options.window.height)) {
    engine::Log::Error("--size wants WIDTHxHEIGHT, such as 1280x720, not '{}'", size);
    return 2;
  }
  options.window.title = content::kGameTitle;  // the browser shows it as the page's title
  options.window.vsync = !noVsync;
  options.renderer.shadows = !noShadows;
  if (!scriptFile.empty()) {
    sim::SimOptions simOptions;
    simOptions.dataDir = dataFolder;  // a fresh folder when none is given: never the player's save
    simOptions.seed = seed;
    simOptions.check = check;
    return PlayScript(scriptFile, simOptions,
                      {options.window, options.renderer, fast, options.stats, shotsFolder});
  }

  // A page cannot close its tab: there is no Quit on the web.
  const std::function<void()> quit = frontend::CanQuit() ? frontend::RequestQuit : std::function<void()>{};
  std::string refusal;
  std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dataFolder, &refusal);
  if (!store) {
    // Logged by the store; the window says it too, in place of a shop.
    engine::World world;
    content::ShowNotice(world, refusal, quit);
    frontend::RunGameLoop(world, options);
    return 1;
  }
  const std::filesystem::path analyticsFile = store->path().parent_path() / engine::kAnalyticsFileName;
  engine::SetPrefs(std::move(store));

  content::ContentOptions contentOptions;
  contentOptions.quit = quit;
  contentOptions.analyticsFile = analyticsFile;
  std::string error;
  if (!content::RegisterAll(contentOptions, error)) {
    engine::Log::Error("the game's data could not be loaded: {}", error);
    return 1;
  }
  frontend::RegisterRenderDemo();
  if (!engine::SceneManager::IsRegistered(scene)) {
    engine::Log::Error("there is no scene '{}'", scene);
    return 2;
  }
  int result = 0;
  {
    engine::World world;
    world.LoadScene(scene);
    shop::ExposeProbe(world);
    result = frontend::RunGameLoop(world, options);
  }
  engine::Prefs().Flush();
  if (const engine::SaveStatus& saving = engine::Prefs().saveStatus(); saving.failing) {
    // The store logs the loss as it closes; the player reads it in the window before it goes.
    engine::World world;
    content::ShowNotice(world, game::SaveFailureNotice::LossMessage(saving), quit);
    frontend::RunGameLoop(world, options);
    return 1;
  }
  return result;
}
