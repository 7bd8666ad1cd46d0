/*
 * Builds the board when the component starts: names are read, shuffled and paired with random
 * avatars and levels, and the player's entry is added last. AddEntry keeps leaderboardEntries
 * sorted and rebuilds the rows after each insertion. Once a rebuild finds the player's row, tweens
 * drive the rest: UpdateLeaderboardUI(false) lifts it, PlayerDataReset shrinks it, and
 * UpdateLeaderboardUI(true) puts it back in the list. playerEntryObject and playerIndex carry the
 * row between these steps and are renewed by each rebuild.
 */
#include "game/leaderboard/LeaderboardManager.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "game/core/DB.h"
#include "game/leaderboard/Field_Data.h"
#include "game/settings/SFX.h"

namespace game {

namespace {

// Cut after `most` whole characters.
std::string CutName(const std::string& name, std::size_t most) {
  std::size_t characters = 0, end = 0;
  while (end < name.size() && characters < most) {
    // Steps over a lead byte and then its UTF-8 continuation bytes (10xxxxxx), so no character is
    // split: with most = 2, the 4-byte "néo" is cut at 3.
    ++end;
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  return name.substr(0, end);
}

// Counts the bytes that do not continue a UTF-8 character: "né" has 3 bytes and counts as 2.
std::size_t Characters(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::vector<std::string> LeaderboardManager::ReadNames(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    engine::Log::Warning("Leaderboard: no names file at {}; the board stays empty", file.string());
    return {};
  }
  // With exceptions off, bad JSON comes back as a discarded value, which the next test turns into
  // an empty list.
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("players") || !root["players"].is_array()) {
    engine::Log::Warning("Leaderboard: {} is not a list of players; the board stays empty", file.string());
    return {};
  }
  std::vector<std::string> names;
  int empty = 0, cut = 0;
  for (const nlohmann::json& player : root["players"]) {
    const nlohmann::json* name = player.is_object() && player.contains("name") ? &player["name"] : nullptr;
    std::string text;  // without control characters
    if (name && name->is_string())
      for (char c : name->get<std::string>())
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) text += c;
    // Tested after the filtering, so a missing name, a non-string and one made only of control
    // characters all count as empty.
    if (text.empty()) {
      ++empty;
      continue;
    }
    if (Characters(text) > kMaxNameCharacters) {
      text = CutName(text, kMaxNameCharacters);
      ++cut;
    }
    names.push_back(std::move(text));
  }
  if (empty + cut > 0)
    engine::Log::Warning("Leaderboard: {} left out {} empty names and cut {} long ones", file.string(), empty, cut);
  return names;
}

void LeaderboardManager::Start() {
  // BuildBoard and the methods it calls use leaderboardPanel untested, so they must not run
  // without it.
  if (!leaderboardEntryTemplate || !leaderboardPanel) {
    engine::Log::Warning("Leaderboard {}: no row template or list to fill", gameObject().name);
    return;
  }
  if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
  BuildBoard();
}

void LeaderboardManager::BuildBoard() {
  std::vector<std::string> names = ReadNames(namesFile);
  if (names.empty()) return;
  // A Fisher-Yates shuffle: place i takes a random name from i onwards. The index must stay below
  // names.size(), so this relies on Range leaving its upper bound out.
  for (std::size_t i = 0; i < names.size(); ++i)
    std::swap(names[i], names[static_cast<std::size_t>(engine::Random::Range(static_cast<int>(i), static_cast<int>(names.size())))]);
  // One place is kept for the player: 10 entries allow 9 other shops. The floor of 0 stops a
  // negative count from becoming a huge size_t.
  const std::size_t shown = std::min(names.size(), static_cast<std::size_t>(std::max(0, MaxLeaderboardEntries - 1)));
  for (std::size_t i = 0; i < shown; ++i) {
    const auto& avatar = allSprites.empty()
                             ? nullptr
                             : allSprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(allSprites.size())))];
    AddEntry(names[i], engine::Random::Range(minRangeForStoreLevel, maxRangeForStoreLevel), avatar,
             names[i] == kPlayerName);
  }
  // The stable sort puts a newcomer behind equal scores, so on a tie the player ranks below the
  // other shops.
  AddEntry(kPlayerName, DB::StoreLevel(), playerImage, true);
}

void LeaderboardManager::SortEntries() {
  // Equal levels keep the order they came in, so a seed shows the same board.
  std::stable_sort(leaderboardEntries.begin(), leaderboardEntries.end(),
                   [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
}

void LeaderboardManager::AddEntry(const std::string& playerName, int score, std::shared_ptr<const engine::Picture> picture,
                                  bool isPlayer) {
  // An entry without a picture is dropped silently: the other shops when allSprites is empty, the
  // player when playerImage is unset.
  if (!picture) return;
  leaderboardEntries.push_back({playerName, score, std::move(picture), isPlayer});
  SortEntries();
  for (std::size_t i = 0; i < leaderboardEntries.size(); ++i) {
    leaderboardEntries[i].isFirstPlace = i == 0;
    leaderboardEntries[i].isSecondPlace = i == 1;
  }
  UpdateLeaderboardUI(false);
}

void LeaderboardManager::UpdateLeaderboardUI(bool isActive) {
  engine::Transform& list = leaderboardPanel->transform();
  // Hidden at once: a destroyed row stays in the list until the frame's end.
  for (int i = 0; i < list.childCount(); ++i) {
    list.GetChild(i)->gameObject().SetActive(false);
    engine::Destroy(&list.GetChild(i)->gameObject());
  }
  // A lifted row hangs under scrollbar, out of the loop's reach, so it is destroyed through its
  // handle.
  if (playerEntryObject) engine::Destroy(playerEntryObject.get());
  playerEntryObject.Reset();
  SortEntries();
  playerIndex = -1;
  const std::size_t rows = std::min(leaderboardEntries.size(), static_cast<std::size_t>(std::max(0, MaxLeaderboardEntries)));
  for (std::size_t i = 0; i < rows; ++i) {
    const LeaderboardEntry& entry = leaderboardEntries[i];
    engine::GameObject* row = engine::Instantiate(leaderboardEntryTemplate, &leaderboardPanel->transform());
    auto* field = row ? row->GetComponent<Field_Data>() : nullptr;
    if (!field) continue;
    field->SetData(entry.playerName, entry.score, entry.picture, entry.isplayer, i == 0, i == 1, static_cast<int>(i) + 1);
    row->SetActive(true);
    if (entry.isplayer && playerIndex < 0) {
      playerEntryObject.Reset(row);
      playerIndex = static_cast<int>(i);
    }
  }
  if (!playerEntryObject || isActive || !scrollbar) return;

  // Lifted out above the list, it grows, then goes back and the list scrolls to it.
  engine::GameObject& row = *playerEntryObject;
  row.transform().SetParent(&scrollbar->transform(), false);
  if (auto* rect = row.GetComponent<engine::RectTransform>()) rect->anchoredPosition = kLiftedAt;
  const engine::Vec3 normal = row.transform().localScale();
  // A row at SetData's 1.1 grows to 1.32. Delay, growth and hold add up to 0.5 + 0.35 + 2 = 2.85
  // seconds before PlayerDataReset.
  engine::Tweens::Scale(row.transform(), normal * kGrownScale, kGrowSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetDelay(kLiftDelay)
      .OnComplete([this] { engine::Tweens::DelayedCall(gameObject(), kHoldSeconds, [this] { PlayerDataReset(); }); });
}

// Leaves half a view above the player's row but stops at the last full view. With 10 entries and 6
// in view, index 5 gives 2 rows or 240, index 9 is held at 4 rows or 480, and index 2 gives 0.
float LeaderboardManager::ScrollTarget() const {
  const int last = std::max(0, static_cast<int>(leaderboardEntries.size()) - rowsInView);
  return rowStep * static_cast<float>(std::clamp(playerIndex - rowsInView / 2, 0, last));
}

void LeaderboardManager::PlayerDataReset() {
  if (!playerEntryObject) return;
  engine::GameObject& row = *playerEntryObject;
  engine::Tweens::Scale(row.transform(), row.transform().localScale() / kGrownScale, kGrowSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([this] {
        if (playerIndex > 0)
          if (auto* list = leaderboardPanel->GetComponent<engine::RectTransform>())
            engine::Tweens::AnchorPosY(*list, ScrollTarget(), kScrollSeconds);
        // Passing true puts a plain row back in the list; false would lift it again and repeat the
        // whole cycle.
        UpdateLeaderboardUI(true);
      });
}

void LeaderboardManager::Close() {
  PlaySfx(&SFX::click_clip);
  engine::Destroy(&gameObject());
}

}  // namespace game
