// The guard every test runs under: an undeclared error line fails the test; a declared one must
// come.
#include <gtest/gtest-spi.h>

#include "engine/core/Log.h"
#include "tests/support/ExpectLog.h"

namespace {

TEST(LogGuard, AnUndeclaredErrorFailsTheTestAndSaysHowToDeclareIt) {
  EXPECT_NONFATAL_FAILURE(engine::Log::Error("the drawer is stuck"),
                          "testing_support::ExpectLog expected(\"<part of the line>\")");
  engine::Log::Warning("warnings pass");
}

TEST(LogGuard, ADeclaredErrorIsCountedAndOneThatNeverComesFails) {
  {
    testing_support::ExpectLog outer("drawer");
    testing_support::ExpectLog inner("stuck");
    engine::Log::Error("the drawer is stuck");
    engine::Log::Error("the drawer is open");
    EXPECT_EQ(inner.seen(), 1);
    EXPECT_EQ(outer.seen(), 1);
  }
  EXPECT_NONFATAL_FAILURE({ testing_support::ExpectLog never("the roof leaks"); },
                          "expected an error line containing \"the roof leaks\", but none was logged");
}

}  // namespace
