#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "tests/frontend/OffscreenFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace frontend_testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The lost block's address, disguised so the leak checker's scan of the globals does not see it.
constexpr std::uintptr_t kDisguise = 0x5a5a5a5a5a5a5a5aULL;
std::uintptr_t g_disguisedBlock = 0;

[[gnu::noinline]] void LoseABlock() {
  g_disguisedBlock = reinterpret_cast<std::uintptr_t>(new char[4242]) ^ kDisguise;
}
// Stale copies of the address in dead stack slots would let the checker find it: overwrite them.
[[gnu::noinline]] void ScrubTheStack() {
  volatile char scratch[16384];
  std::memset(const_cast<char*>(scratch), 0, sizeof scratch);
}
#endif

using LeakCheckTest = OffscreenRender;

// The window's tests hide what the system libraries keep; a block our own code loses while the
// GL driver is loaded must still be reported, and nothing else.
TEST_F(LeakCheckTest, OnlyOurOwnLostBlockIsReportedWhileTheDriverIsLoaded) {
#if defined(__SANITIZE_ADDRESS__)
  AddCamera({0, 0, 0});
  Render();
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the window alone is reported as leaking";
  LoseABlock();
  ScrubTheStack();
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 1) << "a block lost by our own code went unreported";
  delete[] reinterpret_cast<char*>(g_disguisedBlock ^ kDisguise);
#else
  GTEST_SKIP() << "leak checking needs the sanitized build";
#endif
}

}  // namespace
}  // namespace frontend_testing
