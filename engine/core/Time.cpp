/*
 * Forwards timing queries to the clock of the current World, and World::Current aborts when there
 * is none.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

int Application::targetFrameRate = 60;
std::string Application::version = SHOP_VERSION;

// During the fixed ticks this is the fixed step, because World::Step swaps the clock's value.
float Time::deltaTime() { return World::Current().clock().deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() {
  // The constant lets callers ask before a World exists.
  return World::HasCurrent() ? World::Current().clock().fixedDeltaTime : FrameClock::kFixedDeltaTime;
}
float Time::time() { return static_cast<float>(World::Current().clock().time); }
float Time::unscaledTime() { return static_cast<float>(World::Current().clock().unscaledTime); }
float Time::timeScale() { return World::Current().clock().timeScale; }
void Time::SetTimeScale(float scale) { World::Current().SetTimeScale(scale); }
std::uint64_t Time::frameCount() { return World::Current().clock().frameCount; }
float Time::fixedInterpolation() { return World::Current().clock().fixedAlpha; }

}  // namespace engine
