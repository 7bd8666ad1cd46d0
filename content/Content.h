#pragma once
// Everything the game is made of: the scenes "Menu" and "Gameplay" and every template by its
// resource path, built from the data files. The applications call RegisterAll once at start-up.
#include <filesystem>
#include <functional>
#include <string>

#include "content/loading/GameData.h"

namespace engine {
class World;
}

namespace content {

struct ContentOptions {
  std::filesystem::path dataDir = DefaultDataDir();
  bool debugLog = false;       // the debugger writes the game's diagnostic texts to the log
  std::function<void()> quit;  // the menu's Quit button; hidden when not given
  // Where analytics events go, while the player agrees; none are recorded when empty.
  std::filesystem::path analyticsFile;
};

// Loads the data files and registers scenes and templates. On a missing or malformed data file
// nothing is registered, false is returned and error names the file and the fault.
bool RegisterAll(const ContentOptions& options, std::string& error);

// Builds, in an empty world, a screen that shows the message instead of the game, with a Quit
// button when `quit` is given (the game cannot start: its saved game is open elsewhere or cannot
// be opened).
void ShowNotice(engine::World& world, std::string_view message, std::function<void()> quit);

// The data loaded by the last successful RegisterAll.
const GameData& Data();
const ContentOptions& Options();

}  // namespace content
