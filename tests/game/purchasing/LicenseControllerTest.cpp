/*
 * Checks that the licence controller keeps its unlocked flags in line with the ownership stored in
 * DB. The flags are read at the start, on a purchase event and whenever a query is answered, and
 * the queries go through events too.
 */
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/purchasing/LicenseController.h"
#include "tests/support/TestWorld.h"

namespace {

using game::ClotheDataType;
using game::DB;
namespace EventsManager = game::EventsManager;

class Licences : public testing_support::TestWorld {
 protected:
  Licences() {
    controller = world().CreateObject("Licences")->AddComponent<game::LicenseController>();
    // The ids are 0 and 3, so the licence at index 1 has id 3, and a query for id 1 must find
    // nothing.
    controller->licenses = {{0, 1, false, {ClotheDataType::MensShirt1}},
                            {3, 4, false, {ClotheDataType::Dress1, ClotheDataType::BlackSneakers}}};
  }
  game::LicenseController* controller = nullptr;
};

TEST_F(Licences, StartReadsOwnershipAndAPurchaseEventRefreshesIt) {
  DB::PurchaseLicense(0);
  StepFrames(1);
  EXPECT_TRUE(controller->licenses[0].isUnlocked);
  EXPECT_FALSE(controller->licenses[1].isUnlocked);
  DB::PurchaseLicense(3);
  // Storing the purchase does not touch the flag; the event does.
  EXPECT_FALSE(controller->licenses[1].isUnlocked);
  EventsManager::DOFireOnLicensePurchased();
  EXPECT_TRUE(controller->licenses[1].isUnlocked);
}

TEST_F(Licences, TheQueriesAnswerWithFreshOwnership) {
  StepFrames(1);
  // No event follows, so the query itself has to read the ownership again.
  DB::PurchaseLicense(3);
  const game::License* licence = EventsManager::DOFireGetLicenseData(3);
  ASSERT_NE(licence, nullptr);
  EXPECT_EQ(licence->products.size(), 2u);
  EXPECT_TRUE(licence->isUnlocked);
  EXPECT_EQ(EventsManager::DOFireGetLicenseData(1), nullptr);

  DB::PurchaseLicense(0);  // the first-run grant buys without a purchase event
  const std::vector<game::License>* all = EventsManager::DOFireGetAllLicenseData();
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE((*all)[0].isUnlocked);
}

TEST_F(Licences, NobodyAnswersOnceDisabled) {
  // A disabled controller no longer listens, and a query without a listener returns null.
  controller->SetEnabled(false);
  EXPECT_EQ(EventsManager::DOFireGetLicenseData(0), nullptr);
  EXPECT_EQ(EventsManager::DOFireGetAllLicenseData(), nullptr);
}

}  // namespace
