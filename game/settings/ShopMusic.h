#pragma once
// Plays one of the shop's music tracks, chosen at random when it starts, on its first child's
// source; follows the music volume setting.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class ShopMusic : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> source;
  std::vector<engine::AudioClipRef> shopMusicClips;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void UpdateMusicVolume(float value);
};

}  // namespace game
