#pragma once
// The soft darkening where things meet the floor. The shop is lit by its lamps under the roof's
// shadow, where the sun casts none: without it people and stands seem to float.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace content {

// A soft oval of the given size (x by z, metres) on the floor under `parent`'s origin. Every one
// shares a mesh and a picture, so all of them draw in one batch.
void AddContactShadow(engine::GameObject& parent, engine::Vec2 size, float darkness = 0.45f);

}  // namespace content
