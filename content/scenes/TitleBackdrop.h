#pragma once
// The shop behind the title screen.
#include "engine/core/World.h"

namespace content {

void BuildTitleBackdrop(engine::World& world);

}  // namespace content
