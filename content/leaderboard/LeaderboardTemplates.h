#pragma once
// The leaderboard panel opened from the top bar, and its rows.
namespace content {

inline constexpr const char* kLeaderboardPath = "Gameplay/UI/Leaderboard";
inline constexpr const char* kLeaderboardRowPath = "Gameplay/UI/LeaderboardRow";
inline constexpr const char* kNamesFile = "playerData.json";  // in the data folder

void RegisterLeaderboard();

}  // namespace content
