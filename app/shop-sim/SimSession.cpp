/*
 * Builds what a run needs in a fixed order, store, seed, starting save, content, then world and
 * tally, and takes it down in reverse. After a failed Open the destructor still puts the previous
 * store back if it had been replaced.
 */
#include "app/shop-sim/SimSession.h"

#include <filesystem>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/services/Analytics.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"

namespace sim {

namespace {
std::filesystem::path FreshFolder() {
  auto base = std::filesystem::temp_directory_path();
  // Drawn before Open seeds the generator, so the draw takes nothing from the seeded sequence.
  // create_directory returns false for a folder that already exists, and the next number is tried.
  for (std::uint32_t n = engine::Random::NextUInt();; ++n) {
    auto candidate = base / ("shop-sim-" + std::to_string(n));
    if (std::filesystem::create_directory(candidate)) return candidate;
  }
}
}  // namespace

bool SimSession::Open(const SimOptions& options, std::string& error) {
  folder_ = options.dataDir.empty() ? FreshFolder() : options.dataDir;
  auto store = engine::SqlitePrefsStore::Open(folder_, &error);
  if (!store) return false;
  previousStore_ = engine::SetPrefs(std::move(store));
  storeInstalled_ = true;
  engine::Random::Seed(options.seed);
  // A store without the currency key counts as a new game; a resumed save keeps its tutorial step.
  const bool newGame = !engine::Prefs().HasKey(game::DB::kFreeCurrencyKey);
  if (newGame && !options.tutorial)
    game::DB::SetTutorialStep(game::GameplayManager::kLastTutorialStep + 1);
  if (options.agreeToAnalytics) game::DB::SetUserConsent(1);

  content::ContentOptions contentOptions;
  if (!options.contentDir.empty()) contentOptions.dataDir = options.contentDir;
  contentOptions.analyticsFile = folder_ / engine::kAnalyticsFileName;
  if (!content::RegisterAll(contentOptions, error)) return false;
  world_ = std::make_unique<engine::World>();
  tally_ = std::make_unique<CustomerTally>();
  return true;
}

void SimSession::Finish(SimReport& report) {
  report.CaptureEnd(*world_, customers());
  // Flushed first, so a failure of this last commit is counted too.
  engine::Prefs().Flush();
  report.saveFailures = engine::Prefs().saveStatus().failedCommits;
  report.analyticsEvents = engine::JsonLinesAnalytics::ReadLines(folder_ / engine::kAnalyticsFileName);
}

// The world goes before the store is swapped back, so anything written while it comes down lands
// in this run's store.
SimSession::~SimSession() {
  tally_.reset();
  world_.reset();
  if (storeInstalled_) {
    engine::Prefs().Flush();
    engine::SetPrefs(std::move(previousStore_));
  }
}

}  // namespace sim
