/*
 * Builds the bank of synthesized clips, registers them by name, and sets up the objects that play
 * them. Registration has to come first, because both builders look clips up among the registered
 * ones.
 */
#include "content/audio/SoundBank.h"

#include "content/audio/Recipes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/settings/SFX.h"
#include "game/settings/ShopMusic.h"

namespace content {

namespace {

engine::AudioSource* AddSource(engine::GameObject& parent, const char* name) {
  engine::GameObject* child = parent.world().CreateObject(name, &parent.transform());
  return child->AddComponent<engine::AudioSource>();
}

}  // namespace

std::vector<engine::AudioClipRef> SynthesizeSounds() {
  std::vector<engine::AudioClipRef> bank;
  synth::AddEffects(bank);
  synth::AddMusic(bank);
  return bank;
}

void RegisterSounds() {
  // Kept for the life of the process: later calls register the same clips again without
  // synthesizing them.
  static const std::vector<engine::AudioClipRef> bank = SynthesizeSounds();
  for (const engine::AudioClipRef& clip : bank) engine::AudioClips::Register(clip);
}

void BuildSoundPlayer(engine::GameObject& root, const engine::AudioClipRef& music) {
  engine::AudioSource* background = AddSource(root, "Music");
  AddSource(root, "Effects");
  root.AddComponent<game::SFX>()->LoadRegisteredClips();
  // Without music the source stays silent, but the effects are already set up.
  if (!music) return;
  background->clip = music;
  background->loop = true;
  background->Play();
}

void BuildShopMusic(engine::GameObject& root) {
  AddSource(root, "Source")->loop = true;
  auto* music = root.AddComponent<game::ShopMusic>();
  for (const char* name : kShopMusicTracks) {
    // A missing track is logged and left out, so the list gets no empty entries.
    if (engine::AudioClipRef track = engine::AudioClips::Find(name))
      music->shopMusicClips.push_back(std::move(track));
    else
      engine::Log::Warning("No music track is registered as \"{}\"", name);
  }
}

}  // namespace content
