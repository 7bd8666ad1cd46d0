#pragma once
// The leaderboard panel: the player's shop among invented ones, ranked by store level. The other
// shops' names come from the names file, shuffled on every showing, each with a random avatar and
// a random level; the player's shop carries its real store level. At most ten rows; the first two
// carry badges. The player's row is lifted out of the list, grows and shrinks back, and the list
// then scrolls to it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace game {

struct LeaderboardEntry {
  std::string playerName;
  int score = 0;
  std::shared_ptr<const engine::Picture> picture;
  bool isplayer = false;
  bool isFirstPlace = false, isSecondPlace = false;
};

class LeaderboardManager : public engine::Component {
 public:
  static constexpr const char* kPlayerName = "Quillora";
  static constexpr std::size_t kMaxNameCharacters = 24;  // what a row's name label holds
  static constexpr float kLiftDelay = 0.5f, kGrowSeconds = 0.35f, kHoldSeconds = 2, kScrollSeconds = 0.75f;
  static constexpr float kGrownScale = 1.2f;
  static constexpr engine::Vec2 kLiftedAt{35, 7};

  const engine::Template* leaderboardEntryTemplate = nullptr;  // a row
  engine::Handle<engine::GameObject> leaderboardPanel;         // the scrolled list of rows
  engine::Handle<engine::GameObject> scrollbar;                // above the list: the lifted row's place
  engine::Handle<engine::Button> closeBtn;
  std::vector<LeaderboardEntry> leaderboardEntries;
  std::vector<std::shared_ptr<const engine::Picture>> allSprites;  // the avatars
  std::shared_ptr<const engine::Picture> playerImage;
  int minRangeForStoreLevel = 1, maxRangeForStoreLevel = 100;
  int MaxLeaderboardEntries = 10;
  float rowStep = 120;  // reference units from one row to the next
  int rowsInView = 6;
  std::filesystem::path namesFile;

  engine::Handle<engine::GameObject> playerEntryObject;
  int playerIndex = -1;

  // The names of the file in its order: none when it is missing or is not a names file; an
  // empty name is left out and a long one cut to kMaxNameCharacters, each fault logged once.
  static std::vector<std::string> ReadNames(const std::filesystem::path& file);

  void Start() override;

  void AddEntry(const std::string& playerName, int score, std::shared_ptr<const engine::Picture> picture,
                bool isPlayer);
  // Rebuilds the rows; isActive leaves the player's row where it is (no lift, no scroll).
  void UpdateLeaderboardUI(bool isActive);
  void PlayerDataReset();
  void Close();

 private:
  void BuildBoard();
  void SortEntries();
  float ScrollTarget() const;
};

}  // namespace game
