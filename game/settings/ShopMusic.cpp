/*
 * Start takes the audio source from the first child, gives it the stored volume and plays one
 * random clip. While the component is enabled, the volume event passes later changes to the same
 * source.
 */
#include "game/settings/ShopMusic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/DB.h"
#include "game/core/events/SettingsEvents.h"

namespace game {

void ShopMusic::OnEnable() { EventsManager::OnUpdateMusicVolume.Add(this, &ShopMusic::UpdateMusicVolume); }
void ShopMusic::OnDisable() {
  EventsManager::OnUpdateMusicVolume.Remove(this, &ShopMusic::UpdateMusicVolume);
}

void ShopMusic::Start() {
  engine::Transform& t = transform();
  if (t.childCount() > 0) source = t.GetChild(0)->gameObject().GetComponent<engine::AudioSource>();
  engine::AudioSource* s = source.get();
  if (!s) {
    engine::Log::Warning("The shop music \"{}\" has no source", gameObject().name);
    return;
  }
  // The stored music volume holds from the start, not only once the settings are opened.
  UpdateMusicVolume(DB::MusicVolume());
  if (shopMusicClips.empty()) return;
  s->clip =
      shopMusicClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shopMusicClips.size())))];
  s->Play();
}

void ShopMusic::UpdateMusicVolume(float value) {
  // An event that comes before Start has set the source is dropped; nothing is lost, as Start
  // reads the stored volume itself.
  if (engine::AudioSource* s = source.get()) s->SetVolume(value);
}

}  // namespace game
