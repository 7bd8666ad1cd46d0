/*
 * Loads the game's data files, keeps the result with the options for the whole process, and then
 * registers sounds, templates and scenes. Data and Options hand out references to that shared
 * state.
 */
#include "content/Content.h"
#include "engine/core/World.h"

#include <memory>

#include "content/audio/SoundBank.h"
#include "content/customers/CustomerTemplates.h"
#include "content/customization/CustomizationTemplates.h"
#include "content/leaderboard/LeaderboardTemplates.h"
#include "content/loading/LanguageData.h"
#include "content/player/PlayerTemplates.h"
#include "content/progression/ProgressionTemplates.h"
#include "content/services/ServiceTemplates.h"
#include "content/settings/SettingsTemplates.h"
#include "content/purchasing/PurchasingTemplates.h"
#include "content/scenes/Scenes.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Templates.h"
#include "content/workers/WorkerTemplates.h"

namespace content {

namespace {
// Null until a load succeeds. A later successful RegisterAll destroys the old data, so references
// taken from Data() must not be kept across it.
std::unique_ptr<const GameData> g_data;
ContentOptions g_options;
}  // namespace

bool RegisterAll(const ContentOptions& options, std::string& error) {
  std::optional<GameData> data = LoadGameData(options.dataDir, error);
  // Leaves before anything is stored, so a failed reload keeps the earlier data and options.
  if (!data) return false;
  // Data and options are stored ahead of the registrations, so that code run by them already sees
  // the new values.
  g_data = std::make_unique<const GameData>(std::move(*data));
  g_options = options;
  game::RuntimeLanguageUpdater::Install(LoadLanguageTables(options.dataDir / "texts"));
  RegisterSounds();
  RegisterTemplates();
  RegisterStock();
  RegisterPlayer();
  RegisterProgression();
  RegisterSettings();
  RegisterPurchasing();
  RegisterShopCanvas();
  RegisterCustomers();
  RegisterWorkers();
  RegisterServices();
  RegisterCustomization();
  RegisterLeaderboard();
  RegisterScenes();
  return true;
}

void ShowNotice(engine::World& world, std::string_view message, std::function<void()> quit) {
  BuildNoticeCanvas(*world.CreateObject("NoticeCanvas"), message, std::move(quit));
}

const GameData& Data() {
  // Stands in before the first load, so callers get a valid reference.
  static const GameData empty;
  return g_data ? *g_data : empty;
}

const ContentOptions& Options() { return g_options; }

}  // namespace content
