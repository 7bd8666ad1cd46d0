#include "engine/core/Handle.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

// Straight to stderr, past any log sink: the process is about to stop.
void DereferencedDeadHandle(const char* handleType) {
  std::fprintf(stderr, "[fatal] dereferenced a dead or empty handle in %s\n", handleType);
  std::abort();
}

}  // namespace engine::detail
