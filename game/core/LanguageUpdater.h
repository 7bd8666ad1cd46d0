#pragma once
// Keeps a fixed label in the player's language: it shows its entry's text for the stored language
// when enabled and again on every UpdateText. Canvases get one on each fixed label through the UI
// builder; Bind puts one on any other label.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/TextTables.h"

namespace game {

class LanguageUpdater : public engine::Component {
 public:
  // The label's translations: an entry of an installed table, kept alive with it.
  std::shared_ptr<const LevelsTransData> languages;
  engine::Handle<engine::Text> txt;  // when not set, the label of the same object
  // Fills the text's placeholders ("Shop section {0}"), for a label made of a text and a figure.
  std::vector<std::string> args;

  void OnEnable() override;
  void OnDestroy() override;
  void UpdateText();
  void SetArgs(std::vector<std::string> values);

  // Binds the label to the entry of `table` (an installed one) and shows its text, filled in
  // with `args`, at once.
  static LanguageUpdater& Bind(engine::Text& label, const LevelsTransData& entry, std::vector<std::string> args = {});
  // Binds the label to its English text's entry of the labels table; without one the label keeps
  // its text and the missing entry is logged.
  static LanguageUpdater* BindLabel(engine::Text& label);

 private:
  void OnLanguageChanged();
  bool subscribed_ = false;
};

// Shows a text of the labels table on a label that code fills (a weekday, "Open" or "Close",
// "Requires product licence {0}"), kept in the player's language from then on.
void SetTranslatedText(engine::Text& label, std::string_view english, std::vector<std::string> args = {});
// Shows the product's name on a label, kept in the player's language from then on.
void SetProductName(engine::Text& label, ClotheDataType type);
inline void SetProductName(const engine::Handle<engine::Text>& label, ClotheDataType type) {
  if (label) SetProductName(*label, type);
}
inline void SetTranslatedText(const engine::Handle<engine::Text>& label, std::string_view english,
                              std::vector<std::string> args = {}) {
  if (label) SetTranslatedText(*label, english, std::move(args));
}

}  // namespace game
