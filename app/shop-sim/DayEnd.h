#pragma once
// Ends the day as a player does: the clock runs out (at once, when it still runs), the day-end
// panel shows, the end-day button is tapped, and the next morning's scene loads.
#include <string>

namespace engine {
class UiDriver;
class World;
}  // namespace engine

namespace sim {

inline constexpr const char* kEndDayButton = "GenericCanvas/EndDayBtn";

// False, with the reason in `error`, when there is no day to end or the next one did not load.
bool EndTheDay(engine::World& world, engine::UiDriver& driver, std::string& error);

}  // namespace sim
