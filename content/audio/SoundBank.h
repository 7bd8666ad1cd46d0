#pragma once
// Every sound of the game, synthesized at start-up: no sound file ships. The sound player's clips
// are registered under the names of its slots, the others under the names below.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kDoorOpenSound = "door_open";
inline constexpr const char* kDoorCloseSound = "door_close";
inline constexpr const char* kRightFootSound = "footstepRight";
inline constexpr const char* kLeftFootSound = "footstepLeft";
inline constexpr const char* kTruckSound = "truck";
// The sound player's spare music clip: the menu plays it.
inline constexpr const char* kMenuMusic = "normal_music";
inline constexpr std::array<const char*, 2> kShopMusicTracks{"shopMusic_morning", "shopMusic_afternoon"};

// Synthesizes the whole bank, effects first.
std::vector<engine::AudioClipRef> SynthesizeSounds();

// Registers the bank; synthesized by the first call only (every sound is the same each time).
void RegisterSounds();

// The sound player on `root` with its music and effect sources, every slot filled; `music`, when
// given, loops on the music source.
void BuildSoundPlayer(engine::GameObject& root, const engine::AudioClipRef& music);
// The shop's music: one of the shop tracks, looping.
void BuildShopMusic(engine::GameObject& root);

}  // namespace content
