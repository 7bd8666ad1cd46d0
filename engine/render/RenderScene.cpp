/*
 * Hands out the current World's settings by reference, so changes persist there.
 */
#include "engine/render/RenderScene.h"

namespace engine {

RenderSettings& RenderSettings::Current() { return RenderScene::Of(World::Current()).settings; }

}  // namespace engine
