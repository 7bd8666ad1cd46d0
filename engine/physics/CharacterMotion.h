#pragma once
// Sweep-and-slide movement of an upright capsule body: slides along walls, climbs steps up to
// stepOffset and walkable slopes, and reports where it touched.
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

enum CollisionFlags : unsigned {
  kCollidedNone = 0,
  kCollidedSides = 1,
  kCollidedAbove = 2,
  kCollidedBelow = 4
};

struct CharacterMoveSettings {
  float stepOffset = 0.3f;
  float slopeLimit = 45;    // degrees; steeper surfaces act as walls
  float skinWidth = 0.02f;  // gap kept to every surface
};

struct CharacterMoveResult {
  Vec3 position;  // capsule centre after the move
  unsigned collisionFlags = kCollidedNone;
};

// Moves capsule body `capsule` by `delta` and leaves it at the result. Overlaps it starts in
// are resolved first, so a capsule that grew or was placed into geometry gets out.
CharacterMoveResult MoveCharacter(PhysicsWorld& world, BodyId capsule, Vec3 delta,
                                  const CharacterMoveSettings& settings, const PhysicsWorld::Filter& filter);

}  // namespace engine::physics
