#include "game/core/LanguageUpdater.h"

#include <fmt/args.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/EventManager.h"

namespace game {

namespace {

std::string FillIn(std::string_view pattern, const std::vector<std::string>& args) {
  if (args.empty()) return std::string(pattern);
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& a : args) store.push_back(a);
  try {
    return fmt::vformat(pattern, store);
  } catch (const fmt::format_error& e) {
    engine::Log::Error("\"{}\" does not format with {} values: {}", pattern, args.size(), e.what());
    return std::string(pattern);
  }
}

}  // namespace

// Subscribed once for its whole life, not on every enable: a screen shown holds hundreds of
// labels, and each subscription copies the event's list of every label of the game.
void LanguageUpdater::OnEnable() {
  if (!subscribed_) EventManager::UpdateText.Add(this, &LanguageUpdater::OnLanguageChanged);
  subscribed_ = true;
  UpdateText();
}

void LanguageUpdater::OnDestroy() {
  if (subscribed_) EventManager::UpdateText.Remove(this, &LanguageUpdater::OnLanguageChanged);
  subscribed_ = false;
}

void LanguageUpdater::OnLanguageChanged() {
  if (isActiveAndEnabled()) UpdateText();  // a hidden label catches up when shown
}

void LanguageUpdater::UpdateText() {
  if (!txt) txt.Reset(gameObject().GetComponent<engine::Text>());
  if (txt && languages) txt->SetText(FillIn(languages->In(CurrentLanguage()), args));
}

void LanguageUpdater::SetArgs(std::vector<std::string> values) {
  args = std::move(values);
  UpdateText();
}

LanguageUpdater& LanguageUpdater::Bind(engine::Text& label, const LevelsTransData& entry,
                                       std::vector<std::string> args) {
  auto* updater = label.gameObject().GetComponent<LanguageUpdater>();
  if (!updater) updater = label.gameObject().AddComponent<LanguageUpdater>();
  // Shares the ownership of the installed tables the entry belongs to.
  updater->languages = std::shared_ptr<const LevelsTransData>(RuntimeLanguageUpdater::instance(), &entry);
  updater->txt.Reset(&label);
  updater->args = std::move(args);
  updater->UpdateText();
  return *updater;
}

LanguageUpdater* LanguageUpdater::BindLabel(engine::Text& label) {
  const std::string english = label.text();
  if (const LevelsTransData* entry = RuntimeLanguageUpdater::instance()->languageDataSO.ByEnglish(english))
    return &Bind(label, *entry);
  Tr(english);  // reports the missing entry
  return nullptr;
}

void SetProductName(engine::Text& label, ClotheDataType type) {
  if (const LevelsTransData* entry = RuntimeLanguageUpdater::instance()->productNamesDataSO.ById(static_cast<int>(type))) {
    LanguageUpdater::Bind(label, *entry);
    return;
  }
  if (auto* updater = label.gameObject().GetComponent<LanguageUpdater>()) updater->languages.reset();
  label.SetText(ProductName(type));
}

void SetTranslatedText(engine::Text& label, std::string_view english, std::vector<std::string> args) {
  if (const LevelsTransData* entry = RuntimeLanguageUpdater::instance()->languageDataSO.ByEnglish(english)) {
    // With its figures at once: the pattern alone would change the label twice, to be fitted
    // and shaped again, each time the tile is filled.
    LanguageUpdater::Bind(label, *entry, std::move(args));
    return;
  }
  Tr(english);  // reports the missing entry
  if (auto* updater = label.gameObject().GetComponent<LanguageUpdater>()) updater->languages.reset();
  label.SetText(FillIn(english, args));
}

}  // namespace game
