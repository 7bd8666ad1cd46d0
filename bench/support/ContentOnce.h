#pragma once
// The game's content for the benchmarks that run it: templates, data and sounds are registered
// once per process, since registering synthesizes every sound.
#include <cstdlib>
#include <string>

#include "content/Content.h"
#include "engine/core/Log.h"

namespace bench_support {

// A content fault ends the run: no figure would mean anything without it.
inline void RegisterContentOnce() {
  static const bool registered = [] {
    std::string error;
    if (!content::RegisterAll({}, error)) {
      engine::Log::Error("{}", error);
      std::abort();
    }
    return true;
  }();
  (void)registered;
}

}  // namespace bench_support
