#pragma once
// Tap targets in the scene: a ray from the player's camera through the pointer's screen point.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// Taps farther than this from the camera do not count.
constexpr float kTouchRange = 10;

// The player's camera, reached through the hands query; null while there is no player.
engine::Camera* FindPlayerCamera();

// Whether the ray through `screenPoint` hits `target`'s own collider first, within kTouchRange
// on the layers of `mask`. `camera` is remembered and asked for again once it has gone.
bool PointerRayHits(const engine::GameObject& target, engine::Handle<engine::Camera>& camera,
                    engine::Vec2 screenPoint, unsigned mask);

}  // namespace game
