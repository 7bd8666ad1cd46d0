/*
 * Gives each graphic a RectTransform on waking and marks the layout dirty whenever one is enabled
 * or disabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::Awake() { RectOf(gameObject()); }
void Graphic::OnEnable() { gameObject().world().System<UiSystem>().layout().MarkDirty(); }
void Graphic::OnDisable() { gameObject().world().System<UiSystem>().layout().MarkDirty(); }

}  // namespace engine
