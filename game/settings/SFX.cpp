/*
 * Ties the registered sound names to the clip members and plays them through two child sources.
 * LoadRegisteredClips fills the members from the ClipSlots table, Start finds the sources and sets
 * the music volume, and the PlaySfx functions find the player through ins, which Start sets.
 */
#include "game/settings/SFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/core/events/SettingsEvents.h"

namespace game {

// Pairs each name with a pointer to its member, so that one loop can fill them all. A new clip
// needs a member, a row here and a larger array size in both files. With fewer rows than the size
// the code would still compile, but the leftover entries would hold null member pointers, which
// LoadRegisteredClips would then follow.
const std::array<SFX::ClipSlot, 29>& SFX::ClipSlots() {
  static const std::array<ClipSlot, 29> slots{{
      {"normal_music", &SFX::normal_music},
      {"pickBox_clip", &SFX::pickBox_clip},
      {"throwBox_clip", &SFX::throwBox_clip},
      {"openBox_clip", &SFX::openBox_clip},
      {"closeBox_clip", &SFX::closeBox_clip},
      {"counterEnter_clip", &SFX::counterEnter_clip},
      {"cstmrCardPick_clip", &SFX::cstmrCardPick_clip},
      {"cstmrCashPick_clip", &SFX::cstmrCashPick_clip},
      {"cardBtn_clip", &SFX::cardBtn_clip},
      {"coinBtn_clip", &SFX::coinBtn_clip},
      {"cashBtn_clip", &SFX::cashBtn_clip},
      {"prodScanned_clip", &SFX::prodScanned_clip},
      {"paymentDone_clip", &SFX::paymentDone_clip},
      {"prodOnShelf_clip", &SFX::prodOnShelf_clip},
      {"storagePickup_clip", &SFX::storagePickup_clip},
      {"storagePlace_clip", &SFX::storagePlace_clip},
      {"storageRot_clip", &SFX::storageRot_clip},
      {"priceLabelSet_clip", &SFX::priceLabelSet_clip},
      {"priceLabelUpdate_clip", &SFX::priceLabelUpdate_clip},
      {"laptopClick_clip", &SFX::laptopClick_clip},
      {"click_clip", &SFX::click_clip},
      {"addToCartClick_clip", &SFX::addToCartClick_clip},
      {"warn_clip", &SFX::warn_clip},
      {"completion_clip", &SFX::completion_clip},
      {"trash_clip", &SFX::trash_clip},
      {"shopOpCl_clip", &SFX::shopOpCl_clip},
      {"maleScream_clip", &SFX::maleScream_clip},
      {"femaleScream_clip", &SFX::femaleScream_clip},
      {"thiefBatHit_clip", &SFX::thiefBatHit_clip},
  }};
  return slots;
}

void SFX::LoadRegisteredClips() {
  for (const ClipSlot& slot : ClipSlots()) {
    // An unknown name leaves its slot empty; Play later skips such a clip with a debug message.
    this->*slot.clip = engine::AudioClips::Find(slot.name);
    if (!(this->*slot.clip)) engine::Log::Warning("No sound is registered as \"{}\"", slot.name);
  }
}

void SFX::OnEnable() { EventsManager::OnUpdateMusicVolume.Add(this, &SFX::UpdateMusicVolume); }
void SFX::OnDisable() { EventsManager::OnUpdateMusicVolume.Remove(this, &SFX::UpdateMusicVolume); }

void SFX::Start() {
  // A player that starts later leaves ins alone as long as it is set, so PlaySfx keeps using the
  // first one.
  if (!ins) ins = this;
  engine::Transform& t = transform();
  // The sources are told apart by child order alone: swapping the two children would send effects
  // to the music source and the music volume to the effects.
  if (t.childCount() > 0) Source_bg = t.GetChild(0)->gameObject().GetComponent<engine::AudioSource>();
  if (t.childCount() > 1) Source_clips = t.GetChild(1)->gameObject().GetComponent<engine::AudioSource>();
  if (!Source_clips) engine::Log::Warning("The sound player \"{}\" has no effect source", gameObject().name);
  // The stored music volume holds from the start, not only once the settings are opened.
  UpdateMusicVolume(DB::MusicVolume());
}

void SFX::Play(const engine::AudioClipRef& audioClip) { Play(audioClip, DB::SfxVolume()); }

// Uses vol as given and does not read the stored effect volume; the overload above passes that in.
void SFX::Play(const engine::AudioClipRef& audioClip, float vol) {
  if (!audioClip) {
    engine::Log::Debug("A sound without a clip was asked for");
    return;
  }
  if (engine::AudioSource* source = Source_clips.get()) source->PlayOneShot(audioClip, vol);
}

// Takes a pointer to member, so a caller can name a clip, as in PlaySfx(&SFX::click_clip), without
// holding a player. The clip is read from whichever player ins has at that moment.
void PlaySfx(engine::AudioClipRef SFX::*clip) {
  if (SFX* sfx = SFX::ins.get()) sfx->Play(sfx->*clip);
}

void PlaySfx(const engine::AudioClipRef& clip) {
  if (SFX* sfx = SFX::ins.get()) sfx->Play(clip);
}

// Touches the music source only; the effects get their volume with each Play.
void SFX::UpdateMusicVolume(float value) {
  if (engine::AudioSource* source = Source_bg.get()) source->SetVolume(value);
}

}  // namespace game
