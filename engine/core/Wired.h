#pragma once
// Scene wiring that may legitimately be missing (a canvas built without its energy text, a test
// scene with no camera): the guard returns, and logs a warning the first time each place finds
// it missing. Wiring that must be there is dereferenced as it is: a handle stops a debug build.
//
//   RETURN_IF_UNWIRED(energyText);          // in a function returning void
//   RETURN_IF_UNWIRED(fpsCamera, nullptr);  // else with the value to return
#include <string_view>

namespace engine::detail {
void LogUnwired(std::string_view file, int line, std::string_view wire);
}  // namespace engine::detail

#define RETURN_IF_UNWIRED(wire, ...)                                     \
  do {                                                                   \
    if (!(wire)) {                                                       \
      static bool reported = false;                                      \
      if (!reported) ::engine::detail::LogUnwired(__FILE__, __LINE__, #wire); \
      reported = true;                                                   \
      return __VA_ARGS__;                                                \
    }                                                                    \
  } while (false)
