#include "app/shop-sim/SimRunner.h"

#include <chrono>
#include <memory>

#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/DB.h"

namespace sim {

namespace {

std::filesystem::path FreshFolder() {
  auto base = std::filesystem::temp_directory_path();
  for (std::uint32_t n = engine::Random::NextUInt();; ++n) {
    auto candidate = base / ("shop-sim-" + std::to_string(n));
    if (std::filesystem::create_directory(candidate)) return candidate;
  }
}

}  // namespace

std::optional<SimReport> RunDays(const SimOptions& options, std::string& error) {
  auto wallStart = std::chrono::steady_clock::now();
  std::filesystem::path folder = options.dataDir.empty() ? FreshFolder() : options.dataDir;
  auto store = engine::SqlitePrefsStore::Open(folder);
  if (!store) {
    error = "cannot open the preference store in " + folder.string();
    return std::nullopt;
  }
  auto previousStore = engine::SetPrefs(std::move(store));
  engine::Random::Seed(options.seed);

  content::ContentOptions contentOptions;
  if (!options.contentDir.empty()) contentOptions.dataDir = options.contentDir;
  if (!content::RegisterAll(contentOptions, error)) {
    engine::SetPrefs(std::move(previousStore));
    return std::nullopt;
  }

  SimReport report;
  report.seed = options.seed;
  {
    engine::World world;
    report.cashStart = game::DB::Cash();
    report.energyStart = game::DB::Energy();
    const int framesPerDay = static_cast<int>(options.secondsPerDay / options.frameStep + 0.5f);
    for (int day = 0; day < options.days; ++day) {
      world.LoadScene(content::kGameplayScene);
      for (int frame = 0; frame < framesPerDay; ++frame) world.Step(options.frameStep);
      report.days = day + 1;
    }
    report.cashEnd = game::DB::Cash();
    report.energyEnd = game::DB::Energy();
    report.storeLevel = game::DB::StoreLevel();
    report.frames = world.clock().frameCount;
    report.simulatedSeconds = world.clock().time;
    report.objects = world.objectCount();
  }
  engine::Prefs().Flush();
  engine::SetPrefs(std::move(previousStore));
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return report;
}

}  // namespace sim
