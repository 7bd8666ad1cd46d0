#pragma once
// Runs the real gameplay scene without a window, at a fixed frame step, as fast as it can.
#include <optional>
#include <string>

#include "app/shop-sim/SimOptions.h"
#include "app/shop-sim/SimReport.h"

namespace sim {

// Null when the game could not start (the reason is in error).
std::optional<SimReport> RunDays(const SimOptions& options, std::string& error);

}  // namespace sim
