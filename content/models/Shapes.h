#pragma once
// Shapes the procedural models share beyond the engine's primitives: boxes narrowing toward
// one end and cones cut short, as cloth and limbs taper.
#include "engine/render/Mesh.h"

namespace content {

// The colour darkened (factor below 1) or lightened, alpha kept.
engine::Color Shade(engine::Color color, float factor);

// A box centred at `center` whose top face is `topScale` times as wide (x) as its bottom,
// turned by the Euler angles (degrees).
void TaperedBox(engine::Mesh& mesh, engine::Vec3 center, engine::Vec3 size, float topScale, engine::Color color,
                engine::Vec3 euler = {});

// A cone cut short: bottom and top radii, centred at `center`, scaled afterwards (a flattened
// skirt hanging on a rail), segments round.
void Frustum(engine::Mesh& mesh, engine::Vec3 center, float topRadius, float bottomRadius, float height,
             engine::Vec3 scale, engine::Color color, int segments = 14);

}  // namespace content
