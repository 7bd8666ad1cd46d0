/*
 * Copies the stored frame cap to the engine and passes the stored render scale on as a fraction of
 * the full one.
 */
#include "game/core/GraphicsSettings.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "game/core/DB.h"

namespace game {

void ApplyGraphicsSettings() {
  engine::Application::targetFrameRate = DB::FrameRateCap();
  engine::Screen::SetRenderScale(static_cast<float>(DB::RenderScale()) / DB::kFullRenderScale);
}

}  // namespace game
