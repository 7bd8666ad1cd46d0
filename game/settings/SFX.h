#pragma once
// The game's single sound-effect player. Every sound of the game goes through it, at the stored
// effect volume read at each call. Its first child's source plays background music, its second
// child's source the effects. Reached through SFX::ins, the first one that started.
#include <array>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class SFX : public engine::Component {
 public:
  static inline engine::Handle<SFX> ins;

  engine::Handle<engine::AudioSource> Source_bg;
  engine::Handle<engine::AudioSource> Source_clips;

  engine::AudioClipRef normal_music;
  engine::AudioClipRef pickBox_clip;
  engine::AudioClipRef throwBox_clip;
  engine::AudioClipRef openBox_clip;
  engine::AudioClipRef closeBox_clip;
  engine::AudioClipRef counterEnter_clip;
  engine::AudioClipRef cstmrCardPick_clip;
  engine::AudioClipRef cstmrCashPick_clip;
  engine::AudioClipRef cardBtn_clip;
  engine::AudioClipRef coinBtn_clip;
  engine::AudioClipRef cashBtn_clip;
  engine::AudioClipRef prodScanned_clip;
  engine::AudioClipRef paymentDone_clip;
  engine::AudioClipRef prodOnShelf_clip;
  engine::AudioClipRef storagePickup_clip;
  engine::AudioClipRef storagePlace_clip;
  engine::AudioClipRef storageRot_clip;
  engine::AudioClipRef priceLabelSet_clip;
  engine::AudioClipRef priceLabelUpdate_clip;
  engine::AudioClipRef laptopClick_clip;
  engine::AudioClipRef click_clip;
  engine::AudioClipRef addToCartClick_clip;
  engine::AudioClipRef warn_clip;
  engine::AudioClipRef completion_clip;
  engine::AudioClipRef trash_clip;
  engine::AudioClipRef shopOpCl_clip;
  engine::AudioClipRef maleScream_clip;
  engine::AudioClipRef femaleScream_clip;
  engine::AudioClipRef thiefBatHit_clip;

  // Every clip slot with its name, in the order above (the names the sounds are registered by).
  struct ClipSlot {
    std::string_view name;
    engine::AudioClipRef SFX::*clip;
  };
  static const std::array<ClipSlot, 29>& ClipSlots();
  // Fills every slot from the clips registered under its name; logs the ones missing.
  void LoadRegisteredClips();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Once, at the stored effect volume.
  void Play(const engine::AudioClipRef& audioClip);
  void Play(const engine::AudioClipRef& audioClip, float vol);
  void UpdateMusicVolume(float value);
};

// Plays one of the sound player's clips, or any clip, through SFX::ins at the effect volume;
// silent when the scene has no sound player.
void PlaySfx(engine::AudioClipRef SFX::*clip);
void PlaySfx(const engine::AudioClipRef& clip);

}  // namespace game
