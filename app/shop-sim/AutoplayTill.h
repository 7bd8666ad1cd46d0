#pragma once
// The bot stepping out from behind the till before it goes elsewhere in the shop.
#include <string>

namespace engine {
class UiDriver;
class World;
}  // namespace engine

namespace sim {

// Taps Leave and waits for the glide back when the player stands at the till; true once free.
bool LeaveTheTill(engine::World& world, engine::UiDriver& driver, float frame, std::string& error);

}  // namespace sim
