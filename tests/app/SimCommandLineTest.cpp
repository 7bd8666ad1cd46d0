// shop-sim's command line refuses numbers the run cannot hold, naming the option and its bounds.
#include <gtest/gtest.h>

#include "app/shop-sim/SimCommandLine.h"

namespace {

// One refused command line; message is a fragment the error must contain, so a bare "--seed"
// checks only that the option is named.
struct BadArgument {
  const char* arguments;
  const char* message;
};

TEST(SimCommandLine, RefusesNumbersOutOfRangeWithReadableBounds) {
  const BadArgument cases[] = {
      {"--days 0", "--days: Value 0 not in range 1 to 10000"},
      {"--days 99999999999999999999", "not in range 1 to 10000"},
      {"--days 2.5", "--days"},
      {"--seconds nan", "--seconds: nan is not a number from 1 to 86400"},
      {"--seconds 4e7", "4e7 is not a number from 1 to 86400"},
      {"--seconds inf", "inf is not a number"},
      {"--seconds -5", "-5 is not a number"},
      {"--bench-frames 0", "--bench-frames: Value 0 not in range 1 to 1000000"},
      {"--seed -1", "--seed"},
  };
  for (const BadArgument& c : cases) {
    SCOPED_TRACE(c.arguments);
    // A fresh parser and command for each case keep values from one parse out of the next.
    CLI::App app;
    sim::SimCommand command;
    sim::AddSimOptions(app, command);
    try {
      // False says the string holds no program name, so its first word is read as an argument.
      app.parse(c.arguments, false);
      // Reached only when parse did not throw; the failure is non-fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const CLI::ParseError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      EXPECT_LT(message.size(), 100u) << message;
    }
  }
}

TEST(SimCommandLine, TakesNumbersInRange) {
  CLI::App app;
  sim::SimCommand command;
  sim::AddSimOptions(app, command);
  app.parse("--days 3 --seconds 2.5 --seed 88 --bench-frames 7 --check", false);
  EXPECT_EQ(command.options.days, 3);
  // 2.5 is exact in binary, so the float can be compared for equality.
  EXPECT_EQ(command.options.secondsPerDay, 2.5f);
  EXPECT_EQ(command.options.seed, 88u);
  EXPECT_EQ(command.options.benchFrames, 7);
  EXPECT_TRUE(command.options.check);
}

}  // namespace
