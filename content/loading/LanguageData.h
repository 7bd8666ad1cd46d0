#pragma once
// Reads the text tables of content/data/texts: JSON arrays of entries, each a "TransNum" and one
// text per language under the language's member name ("English" ... "hindi", "Chinese"). A fault
// is logged with the file and the entry and never stops the game: an entry without a usable
// number is left out, a missing, empty or misformatted translation shows the English text, and
// of two entries with one number (or, where texts are found by their English, one English text)
// the later is used.
#include <filesystem>
#include <memory>

#include "game/core/TextTables.h"

namespace content {

enum class TableKey { Number, EnglishText };

game::LanguageDataSO LoadLanguageTable(const std::filesystem::path& file, TableKey key);

// Every table of the texts folder.
std::shared_ptr<game::RuntimeLanguageUpdater> LoadLanguageTables(const std::filesystem::path& textsDir);

}  // namespace content
