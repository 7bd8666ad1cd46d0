/*
 * Listens to the shadows setting while enabled and applies the stored value on enabling, because
 * changes made while it was disabled went unheard; an object without a light is left alone.
 */
#include "game/settings/LightShadows.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "game/core/DB.h"
#include "game/core/events/SettingsEvents.h"

namespace game {

void LightShadows::OnEnable() {
  EventsManager::OnUpdateShadows.Add(this, &LightShadows::UpdateShadows);
  UpdateShadows(DB::Shadows());
}

void LightShadows::OnDisable() { EventsManager::OnUpdateShadows.Remove(this, &LightShadows::UpdateShadows); }

void LightShadows::UpdateShadows(bool on) {
  if (auto* light = gameObject().GetComponent<engine::Light>()) light->shadows = on;
}

}  // namespace game
