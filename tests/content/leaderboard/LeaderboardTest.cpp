// The leaderboard panel from its template, on names files written by the test.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/leaderboard/LeaderboardTemplates.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DB.h"
#include "game/leaderboard/Field_Data.h"
#include "game/leaderboard/LeaderboardManager.h"
#include "tests/support/GameplayWorld.h"

namespace {

using game::DB;
using game::Field_Data;
using game::LeaderboardManager;

// Each test writes a names file, opens a board on it and reads the rows back. The file belongs to
// the fixture, which removes it at the end; removing a file that is already gone is harmless.
class Leaderboard : public testing_support::GameplayWorld {
 protected:
  ~Leaderboard() override { std::filesystem::remove(file_); }

  // The stream is a temporary, so the file is closed and complete when this returns. Opening it
  // truncates the previous case's text.
  void WriteNames(const std::string& json) { std::ofstream(file_) << json; }
  // Builds the JSON by hand: Names(2) gives {"players": [{"name": "Shop 0"},{"name": "Shop 1"}]},
  // with a comma before each entry except the first.
  static std::string Names(int n) {
    std::string json = R"({"players": [)";
    for (int i = 0; i < n; ++i) json += (i ? "," : "") + std::string(R"({"name": "Shop )") + std::to_string(i) + "\"}";
    return json + "]}";
  }
  LeaderboardManager* Open() {
    engine::GameObject* panel = engine::Instantiate(engine::Resources::Load(content::kLeaderboardPath));
    auto* board = panel->GetComponent<LeaderboardManager>();
    // Set between creating the panel and its first frame, so that the board reads this file. After
    // StepFrames it would be too late.
    board->namesFile = file_;
    StepFrames(2);
    return board;
  }
  // Collects the active rows in list order. While the player's row is lifted out it has another
  // parent, so it is appended last whatever its rank; checks on order must wait until it is back
  // in the list.
  static std::vector<Field_Data*> Rows(LeaderboardManager& board) {
    std::vector<Field_Data*> rows;
    const engine::Transform& list = board.leaderboardPanel->transform();
    for (int i = 0; i < list.childCount(); ++i)
      if (list.GetChild(i)->gameObject().activeSelf())
        rows.push_back(list.GetChild(i)->gameObject().GetComponent<Field_Data>());
    if (board.playerEntryObject && board.playerEntryObject->transform().parent() != &list)
      rows.push_back(board.playerEntryObject->GetComponent<Field_Data>());  // lifted out
    return rows;
  }
  static float Scrolled(LeaderboardManager& board) {
    return board.leaderboardPanel->GetComponent<engine::RectTransform>()->anchoredPosition.y;
  }

  // One file per test and process: ctest runs them side by side, and other checkouts may too.
  std::filesystem::path file_ = std::filesystem::temp_directory_path() /
                                (std::string("leaderboard-") +
                                 testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                                 std::to_string(::getpid()) + ".json");
};

TEST_F(Leaderboard, NineGeneratedShopsAndThePlayerAtMostAndTheBadgesOnTheTopTwo) {
  // The generated shops stop at nine: 20 names give 9 + 1 = 10 rows, while 3 names give 3 + 1 = 4.
  const struct {
    int names;
    size_t rows;
  } cases[] = {{20, 10}, {3, 4}};
  for (const auto& c : cases) {
    WriteNames(Names(c.names));
    DB::SetStoreLevel(7);
    LeaderboardManager* board = Open();
    StepSeconds(5);  // the player's row has been lifted, grown, shrunk and put back
    const std::vector<Field_Data*> rows = Rows(*board);
    ASSERT_EQ(rows.size(), c.rows) << c.names << " names";
    int players = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i]->playerrankTxt->text(), std::to_string(i + 1));
      EXPECT_EQ(rows[i]->firstPlaceBadge->activeSelf(), i == 0);
      EXPECT_EQ(rows[i]->secondPlaceBadge->activeSelf(), i == 1);
      // Equal scores are allowed next to each other, and the first row has none above it to
      // compare with.
      if (i > 0) {
        EXPECT_LE(rows[i]->Score(), rows[i - 1]->Score()) << "highest first";
      }
      if (rows[i]->IsPlayer()) {
        ++players;
        EXPECT_EQ(rows[i]->Score(), 7) << "the player's real store level";
        EXPECT_EQ(rows[i]->PlayerName(), LeaderboardManager::kPlayerName);
      }
    }
    EXPECT_EQ(players, 1);
    // The board is destroyed and a frame stepped before the next case, so that two boards never
    // stand side by side.
    engine::Destroy(&board->gameObject());
    StepFrames(1);
  }
}

TEST_F(Leaderboard, ThePlayersRowIsLiftedOutGrownAndPutBackThenScrolledTo) {
  WriteNames(Names(20));
  DB::SetStoreLevel(200);  // first place
  LeaderboardManager* first = Open();
  // The two frames stepped in Open are enough for the row to have been lifted already.
  ASSERT_TRUE(first->playerEntryObject);
  EXPECT_EQ(first->playerEntryObject->transform().parent(), &first->scrollbar->transform()) << "lifted out";
  StepSeconds(1);
  EXPECT_GT(first->playerEntryObject->transform().localScale().x, 1.2f) << "grown over its 1.1";
  StepSeconds(4);
  EXPECT_EQ(first->playerEntryObject->transform().parent(), &first->leaderboardPanel->transform()) << "put back";
  EXPECT_EQ(first->playerIndex, 0);
  EXPECT_FLOAT_EQ(Scrolled(*first), 0) << "first place: no scrolling";
  engine::Destroy(&first->gameObject());
  StepFrames(1);

  DB::SetStoreLevel(0);  // last of ten
  LeaderboardManager* last = Open();
  StepSeconds(5);
  // playerIndex counts from 0, so 9 is the tenth row, while the rank shown on a row counts from 1.
  EXPECT_EQ(last->playerIndex, 9);
  EXPECT_GT(Scrolled(*last), 0) << "the list scrolled down to the player";
}

TEST_F(Leaderboard, ABrokenNamesFileGivesAnEmptyBoardOrTrimmedNames) {
  // Text that is not JSON and a players value that is not an array both give no rows, not even the
  // player's. In the third case the empty name and the entry without a name are dropped, which
  // leaves Ok and the player: 2 rows.
  const struct {
    const char* json;
    size_t rows;
  } cases[] = {
      {"not json at all", 0},
      {R"({"players": 3})", 0},
      {R"({"players": [{"name": ""}, {"nom": "x"}, {"name": "Ok"}]})", 2},
  };
  for (const auto& c : cases) {
    WriteNames(c.json);
    LeaderboardManager* board = Open();
    EXPECT_EQ(Rows(*board).size(), c.rows) << c.json;
    engine::Destroy(&board->gameObject());
    StepFrames(1);
  }
  // The file left by the last case has to go first, or the board would read that one.
  std::filesystem::remove(file_);
  LeaderboardManager* none = Open();
  EXPECT_TRUE(Rows(*none).empty()) << "no names file: an empty board, without the player";

  WriteNames(R"({"players": [{"name": "A shop whose name goes on and on past any row", "x": 1},
                              {"name": "Quillora"}]})");
  const std::vector<std::string> names = LeaderboardManager::ReadNames(file_);
  ASSERT_EQ(names.size(), 2u);
  // The name is cut to its first 24 characters, and the unknown key beside it is ignored.
  EXPECT_EQ(names[0], "A shop whose name goes o");
  WriteNames(R"({"players": [{"name": "Quillora"}]})");
  LeaderboardManager* twice = Open();
  StepSeconds(5);
  int players = 0;
  // Adds 1 for each row whose IsPlayer is true: the one read from the file and the player's own.
  for (Field_Data* row : Rows(*twice)) players += row->IsPlayer();
  EXPECT_EQ(players, 2) << "a name equal to the player's counts as a second player row";
}

}  // namespace
