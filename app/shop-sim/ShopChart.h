#pragma once
// The shop's story as one SVG page: cash and store level at the end of each day, customers
// served and turned away per day, and the run's items sold by product group.
#include <filesystem>
#include <string>

#include "app/shop-sim/SimReport.h"

namespace sim {

std::string ShopChart(const SimReport& report);
// False, with the reason, when the file cannot be written.
bool WriteShopChart(const SimReport& report, const std::filesystem::path& file, std::string& error);

}  // namespace sim
