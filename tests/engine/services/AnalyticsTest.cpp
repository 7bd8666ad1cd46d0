/*
 * Checks that analytics events are stored as one compact JSON object per line, with parameters in
 * the order given and quotes escaped, and can be read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"

namespace {

TEST(JsonLinesAnalytics, WritesOneLinePerEventAndReadsThemBack) {
  const auto file = std::filesystem::temp_directory_path() / "analytics-test" / engine::kAnalyticsFileName;
  // Leftovers from an interrupted run could upset the line count.
  std::filesystem::remove_all(file.parent_path());
  engine::JsonLinesAnalytics analytics(file);
  int status = -1;
  // Starting from -1 proves that the callback ran before the call returned.
  analytics.CheckDependencies([&](int s) { status = s; });
  EXPECT_EQ(status, 0);
  analytics.LogEvent("mainMenu", {{"time", 1.5}, {"day", 2LL}, {"storeLevel", 3LL}});
  analytics.LogEvent("reward_cash", {{"who", std::string("a \"quoted\" name")}});
  const std::vector<std::string> lines = engine::JsonLinesAnalytics::ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"event":"mainMenu","time":1.5,"day":2,"storeLevel":3})");
  EXPECT_EQ(lines[1], R"({"event":"reward_cash","who":"a \"quoted\" name"})");
  std::filesystem::remove_all(file.parent_path());
}

}  // namespace
