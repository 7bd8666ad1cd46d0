#pragma once
// Poses characters from their animators (see CharacterRig.h). The front end calls it once a
// frame before drawing; headless runs never pose, as nothing of the game depends on limbs.
#include "engine/render/RenderScene.h"

namespace engine {

// Poses every enabled rig of the scene for a frame of dt seconds of game time.
void PoseCharacters(const RenderScene& scene, float dt);

}  // namespace engine
