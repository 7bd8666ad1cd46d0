#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "app/shop-sim/AutoplayBuying.h"
#include "app/shop-sim/SimReport.h"
#include "app/shop-sim/SimRunner.h"
#include "content/Content.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/DB.h"

namespace {

using game::DB;

// Every check of the run held: the books to the cent every frame, the items from evening to
// morning after each night, every queue moving, every save written, and no goal of the bot
// failing for long.
void ExpectChecked(const sim::SimReport& report, const char* phase) {
  EXPECT_EQ(report.invariantFailures, 0) << phase;
  EXPECT_EQ(report.nightsChecked, report.days) << phase;
  EXPECT_EQ(report.saveFailures, 0) << phase;
  EXPECT_EQ(report.stuckGoal, "") << phase;
  EXPECT_EQ(report.booked.CashCents(), game::ToCents(report.cashEnd) - game::ToCents(report.cashStart)) << phase;
}

// Days shortened to fit a test: each ends while the shop is still busy (the clock is run to
// closing with customers inside) and the next morning is loaded from its save. The scene is
// walked every tenth frame (a sixth of a second): the walks are most of a checked frame's cost
// under the sanitizers, and the bot's faults this test is for last far longer.
class ShortMonth : public ::testing::Test {
 protected:
  ShortMonth() {
    std::filesystem::remove_all(folder_);
    options.dataDir = folder_;
    options.autoplay = true;
    options.check = true;
    options.checkWalkEvery = 10;
    options.seed = 5;
  }
  ~ShortMonth() override { std::filesystem::remove_all(folder_); }

  sim::SimReport Play(int days, float secondsPerDay) {
    options.days = days;
    options.secondsPerDay = secondsPerDay;
    std::string error;
    std::optional<sim::SimReport> report = sim::RunDays(options, error);
    EXPECT_TRUE(report) << error;
    return report.value_or(sim::SimReport{});
  }
  // Weeks of trade in a moment: the saved shop is given the cash and the store-level bar a shop
  // has after them, one customer short of its next level.
  void Prosper(float cash) {
    std::string refusal;
    auto store = engine::SqlitePrefsStore::Open(folder_, &refusal);
    ASSERT_TRUE(store) << refusal;
    auto game = engine::SetPrefs(std::move(store));
    DB::SetStoreLevel(2);
    DB::SetSLB_CstmrsTarget(15);
    DB::SetSLB_CstmrsAmount(14);
    DB::SetCash(cash, game::LedgerCause::TestGrant);
    engine::Prefs().Flush();
    engine::SetPrefs(std::move(game));
  }

  sim::SimOptions options;

 private:
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("short-month-" + std::to_string(::getpid()));
};

TEST_F(ShortMonth, TheBotGrowsTheShopThroughEveryKindOfDay) {
  // A new game: the first-run box racked, the shop opened, customers served, stock ordered.
  const sim::SimReport start = Play(1, 45);
  ExpectChecked(start, "new game");
  ASSERT_EQ(start.dayReports.size(), 1u);
  EXPECT_EQ(start.licencesOwned, 1);
  EXPECT_GT(start.customers.served, 0);
  EXPECT_GE(start.buying.cartsBought, 1);

  // Later in the month: a level-up with the first sale, then licence 1 and section 0 bought at
  // the growth sign: cash for both and the bot's reserve, too little for licence 2 as well.
  const std::vector<content::LicenceEntry>& licences = content::Data().licences;
  const std::vector<content::SectionOffer>& sections = content::Data().shop.sections;
  ASSERT_GE(licences.size(), 3u);
  ASSERT_FALSE(sections.empty());
  ASSERT_LE(sections[0].price + 20, licences[2].price) << "licence 2 would be bought before section 0";
  Prosper(static_cast<float>(licences[1].price + sections[0].price) + sim::AutoplayBuying::kGrowthReserve + 20);
  const sim::SimReport growth = Play(1, 90);
  ExpectChecked(growth, "growth");
  EXPECT_GE(growth.storeLevel, 3);
  EXPECT_GE(growth.licencesOwned, 2);
  EXPECT_GE(growth.sectionsOwned, 1);
  EXPECT_GT(growth.customers.served, 0);
  EXPECT_GT(growth.buying.spentOnGrowth, 0);
  EXPECT_EQ(growth.booked.CashCents(game::LedgerCause::Licence) + growth.booked.CashCents(game::LedgerCause::Section),
            -game::ToCents(growth.buying.spentOnGrowth));
}

}  // namespace
