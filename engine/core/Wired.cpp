/*
 * Logs the warning for a missing wire under the file's bare name.
 */
#include "engine/core/Wired.h"

#include "engine/core/Log.h"

namespace engine::detail {

void LogUnwired(std::string_view file, int line, std::string_view wire) {
  // Without a slash, npos + 1 wraps to 0 and nothing is cut.
  file.remove_prefix(file.find_last_of('/') + 1);
  Log::Warning("{}:{}: {} is not wired; skipped", file, line, wire);
}

}  // namespace engine::detail
