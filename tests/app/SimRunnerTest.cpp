#include <gtest/gtest.h>

#include <filesystem>

#include "app/shop-sim/SimReport.h"
#include "app/shop-sim/SimRunner.h"

namespace {

class SimRunner : public ::testing::Test {
 protected:
  std::filesystem::path NewFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("sim-test-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    folders_.push_back(dir);
    return dir;
  }
  ~SimRunner() override {
    for (auto& f : folders_) std::filesystem::remove_all(f);
  }
  std::vector<std::filesystem::path> folders_;
};

TEST_F(SimRunner, SameSeedSameReport) {
  sim::SimOptions options;
  options.secondsPerDay = 20;
  options.days = 2;
  options.seed = 42;
  options.check = true;
  std::string error;
  options.dataDir = NewFolder("a");
  auto first = sim::RunDays(options, error);
  ASSERT_TRUE(first) << error;
  options.dataDir = NewFolder("b");
  auto second = sim::RunDays(options, error);
  ASSERT_TRUE(second) << error;
  EXPECT_EQ(first->Deterministic(), second->Deterministic());
  EXPECT_EQ(first->days, 2);
  EXPECT_GT(first->objects, 0u);
  EXPECT_EQ(first->invariantFailures, 0);
  // Nobody opens the shop: its closed entrance neither lets anyone in nor turns anyone away.
  EXPECT_EQ(first->customers.admitted, 0);
  EXPECT_EQ(first->customers.Refused(), 0);
  EXPECT_EQ(first->customers.served, 0);
}

TEST(SimReportJson, MoneyReadsInCents) {
  sim::SimReport report;
  report.cashStart = 50;
  report.cashEnd = 62.3f;  // 62.299999237060547 as a float
  report.credited = 12.3f;
  const nlohmann::ordered_json json = report.ToJson();
  EXPECT_EQ(json["cash"]["end"].dump(), "62.3");
  EXPECT_EQ(json["autoplay"]["credited"].dump(), "12.3");
  EXPECT_EQ(json["cash"]["start"].dump(), "50.0");
}

TEST_F(SimRunner, MissingContentIsReportedNotCrashed) {
  sim::SimOptions options;
  options.dataDir = NewFolder("c");
  options.contentDir = "/nonexistent/content";
  std::string error;
  EXPECT_FALSE(sim::RunDays(options, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace

namespace {

// A new game played by the bot through the touch controls: the first box of the first-run
// grant comes off the truck onto the starting rack, the shop opens, customers buy, and the bot
// serves them at the till by card and in cash, with a wrong card amount refused on the way. As
// the rack runs low it orders more on the laptop, and racks what the truck brings.
TEST_F(SimRunner, AutoplayedNewGameSellsAndRestocks) {
  sim::SimOptions options;
  options.dataDir = NewFolder("autoplay");
  options.autoplay = true;
  options.check = true;
  options.secondsPerDay = 180;
  std::string error;
  auto report = sim::RunDays(options, error);
  ASSERT_TRUE(report) << error;
  EXPECT_TRUE(report->shopOpened);
  const sim::CustomerCounts& customers = report->customers;
  EXPECT_GE(customers.paidByCard, 1);
  EXPECT_GE(customers.paidInCash, 1);
  EXPECT_EQ(customers.served, customers.paidByCard + customers.paidInCash) << "the bot served every sale";
  EXPECT_GE(customers.admitted, customers.served);
  const sim::BuyingStats& buying = report->buying;
  EXPECT_GE(buying.cartsBought, 1);
  EXPECT_GE(buying.boxesOrdered, buying.cartsBought);
  EXPECT_GT(buying.spentOnStock, 0);
  EXPECT_GE(report->boxesEmptied, 2) << "the first box and one ordered";
  EXPECT_EQ(report->itemsRacked, 10 * report->boxesEmptied);
  int itemsLeft = 0;
  for (int place = 0; place < sim::kItemPlaces; ++place) itemsLeft += report->itemsByPlace[place];
  EXPECT_GT(report->itemsScanned, 10) << "more than the first box sold";
  EXPECT_LE(report->itemsScanned + itemsLeft, 10 * (1 + buying.boxesOrdered)) << "no more items than came";
  EXPECT_GE(report->wrongAmountsRefused, 1);
  EXPECT_GT(report->credited, 0);
  EXPECT_EQ(report->mopsBought, 0);
  EXPECT_NEAR(report->cashEnd, 50.0f + report->credited - buying.spentOnStock - buying.spentOnGrowth, 0.005f)
      << "the grant plus what the sales credited, less what the bot bought";
  // The books hold every change of the balance, from the empty one of a new game.
  const game::LedgerTotals& booked = report->booked;
  EXPECT_EQ(booked.CashCents(game::LedgerCause::FirstRunGrant), 5000);
  EXPECT_GT(booked.CashCents(game::LedgerCause::SaleByCard), 0);
  EXPECT_GT(booked.CashCents(game::LedgerCause::SaleInCash), 0);
  EXPECT_EQ(booked.CashCents(game::LedgerCause::Order), -game::ToCents(buying.spentOnStock));
  EXPECT_EQ(booked.CashCents(), game::ToCents(report->cashEnd));
  ASSERT_EQ(report->dayReports.size(), 1u);
  EXPECT_EQ(report->dayReports[0].booked.CashCents(), booked.CashCents()) << "the run was its one day";
  EXPECT_EQ(report->dayReports[0].cash, report->cashEnd);
  EXPECT_EQ(report->licencesOwned, 1) << "the first run's licence 0";
  EXPECT_EQ(report->sectionsOwned, 0);
  EXPECT_EQ(report->invariantFailures, 0);
  EXPECT_EQ(report->stuckGoal, "");
}

}  // namespace
