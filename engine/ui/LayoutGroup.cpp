/*
 * Marks the canvas layout dirty when a layout group or a mask is enabled or disabled, since either
 * changes where children go or what shows.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutGroup::OnEnable() { gameObject().world().System<UiSystem>().layout().MarkDirty(); }
void LayoutGroup::OnDisable() { gameObject().world().System<UiSystem>().layout().MarkDirty(); }
void RectMask::OnEnable() { gameObject().world().System<UiSystem>().layout().MarkDirty(); }
void RectMask::OnDisable() { gameObject().world().System<UiSystem>().layout().MarkDirty(); }

}  // namespace engine
