#pragma once
// The bot stepping out from behind the till before it goes elsewhere in the shop.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class UiDriver;
class World;
}  // namespace engine

namespace sim {

// Taps Leave and waits for the glide back when the player stands at the till; true once free.
bool LeaveTheTill(engine::World& world, engine::UiDriver& driver, float frame, std::string& error);

// The points to walk by, from one place to another, so as not to pass between the counter and
// the queue (the navigation mesh knows no people, and a queue there is a wall): the side of the
// queue away from the counter, round its tail. Empty when the way is clear.
std::vector<engine::Vec3> WaysRoundTheQueue(const engine::World& world, engine::Vec3 from, engine::Vec3 to);

// Lies on the counter, between it and the queue, or in the queue itself, while customers queue:
// whoever walks in there after it is shut in by the queue (it is taken once the queue is gone).
bool InTheTillsLaneWhileQueued(const engine::World& world, engine::Vec3 point);

}  // namespace sim
