/*
 * Covers the purchases that let the store grow: licences, sections and services, along with the
 * back wall that moves out and the tab row of the store. Each test builds an inactive row, fills
 * in its component, shows it and then calls Purchase or taps its button. A purchase checks the
 * store level and balance kept in DB, stores the result there and fires an event. Counts tallies
 * those events, and other components refresh from them, so tests check the stored state, the
 * events and what is shown.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DB.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/core/events/WorkerEvents.h"
#include "game/premises/StoreExpansionController.h"
#include "game/purchasing/ButtonsToggle.h"
#include "game/purchasing/GrowthUI.h"
#include "game/purchasing/LicenseUI.h"
#include "game/purchasing/ServicesUI.h"
#include "tests/game/stock/MessageLog.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using game::DB;
namespace E = game::EventsManager;

// Counts the events a purchase fires, so that a refused purchase shows as a number that did not
// move and a double one as a step of two.
class Counts : public engine::Component {
 public:
  int licences = 0, sections = 0, emptied = 0, workers = 0;
  void OnEnable() override {
    E::OnLicensePurchased.Add(this, &Counts::Licence);
    E::OnSectionPurchased.Add(this, &Counts::Section);
    E::OnDestroyAllEmptyBox.Add(this, &Counts::Emptied);
    E::OnWorkerLicenseBought.Add(this, &Counts::Worker);
  }
  void OnDisable() override {
    E::OnLicensePurchased.Remove(this, &Counts::Licence);
    E::OnSectionPurchased.Remove(this, &Counts::Section);
    E::OnDestroyAllEmptyBox.Remove(this, &Counts::Emptied);
    E::OnWorkerLicenseBought.Remove(this, &Counts::Worker);
  }
  void Licence() { ++licences; }
  void Section() { ++sections; }
  void Emptied() { ++emptied; }
  void Worker() { ++workers; }
};

class Growth : public testing_support::TestWorld {
 protected:
  Growth() {
    canvas = world().CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    // Level 5 meets every store level asked for in these tests, so a test that wants a refusal has
    // to lower it first.
    DB::SetStoreLevel(5);
  }
  // Inactive until the test has set it up and shows it, as a built panel first shows.
  engine::GameObject& Row(const char* name) {
    engine::GameObject* row = engine::NewUiObject(name, &canvas->transform());
    // Rows are 150 high and placed 160 apart, so they do not overlap: the third sits at -320.
    row->GetComponent<engine::RectTransform>()->AnchorAt({0.5f, 1}, {600, 150}, {0, -160.0f * rows_++});
    row->SetActive(false);
    return *row;
  }
  engine::Button* Buy(engine::GameObject& row) {
    // The services test finds the button by the path "Garbage/BuyBtn", so this name has to match
    // it.
    engine::GameObject* button = engine::NewUiObject("BuyBtn", &row.transform());
    button->GetComponent<engine::RectTransform>()->sizeDelta = {200, 100};
    button->AddComponent<engine::Image>();
    return button->AddComponent<engine::Button>();
  }
  engine::Text* Label(engine::GameObject& row, const char* name) {
    return engine::NewUiObject(name, &row.transform())->AddComponent<engine::Text>();
  }

  engine::GameObject* canvas = nullptr;
  int rows_ = 0;
  Counts* counts = world().CreateObject("Counts")->AddComponent<Counts>();
  stock_fixtures::MessageLog* messages =
      world().CreateObject("Messages")->AddComponent<stock_fixtures::MessageLog>();
};

TEST_F(Growth, ALicenceNeedsTheStoreLevelAndShowsItsOwnedMarkOnceBought) {
  engine::GameObject& row = Row("Licence_2");
  auto* licence = row.AddComponent<game::LicenseUI>();
  licence->id = 2;
  licence->storeLevel = 5;
  licence->price = 500;
  licence->PurchasedBtn.Reset(Buy(row));
  licence->OwnedText = engine::NewUiObject("Owned", &row.transform());
  licence->storeLevelRequiredText.Reset(Label(row, "StoreLevel"));
  // Shown only once all its fields are set, since the labels checked next are filled from them.
  row.SetActive(true);
  StepFrames(1);
  EXPECT_EQ(licence->storeLevelRequiredText->text(), "Required store level: 5");
  EXPECT_FALSE(licence->OwnedText->activeSelf());

  DB::SetStoreLevel(4);
  // 800 covers the price of 500, so the refusal can only come from the store level. It takes
  // nothing, and the later purchase leaves 300.
  DB::SetCash(800, game::LedgerCause::TestGrant);
  licence->Purchase();
  EXPECT_FALSE(DB::IsLicensePurchased(2));
  EXPECT_EQ(counts->licences, 0);
  EXPECT_EQ(messages->messages.size(), 1u);

  DB::SetStoreLevel(5);
  licence->Purchase();
  EXPECT_TRUE(DB::IsLicensePurchased(2));
  EXPECT_EQ(DB::Cash(), 300);
  EXPECT_EQ(counts->licences, 1);
  EXPECT_TRUE(licence->OwnedText->activeSelf());
  EXPECT_FALSE(licence->PurchasedBtn->gameObject().activeSelf());
}

// A balance of exactly the price pays for every kind of purchase, in cash as in energy, but a
// licence, which needs more than its price.
TEST_F(Growth, EveryPurchaseIsPaidByABalanceOfItsPriceButALicenceNeedsMore) {
  engine::GameObject& licenceRow = Row("Licence_1");
  auto* licence = licenceRow.AddComponent<game::LicenseUI>();
  licence->id = 1;
  licence->storeLevel = 2;
  licence->price = 500;
  engine::GameObject& sectionRow = Row("Section_0");
  // No section id is set here; the default is expected to be section 0, which is the one looked up
  // after the purchase.
  auto* section = sectionRow.AddComponent<game::GrowthUI>();
  section->storeLevel = 2;
  section->price = 500;
  engine::GameObject& cashServiceRow = Row("CashService");
  // Neither service row names its service, and this one names no currency either. The defaults are
  // expected to charge cash and to fire the event for emptied boxes.
  auto* cashService = cashServiceRow.AddComponent<game::ServicesUI>();
  cashService->Cost = 500;
  engine::GameObject& energyServiceRow = Row("EnergyService");
  auto* energyService = energyServiceRow.AddComponent<game::ServicesUI>();
  energyService->currencyType = game::CurrencyType::Energy;
  energyService->Cost = 10;
  for (engine::GameObject* row : {&licenceRow, &sectionRow, &cashServiceRow, &energyServiceRow})
    row->SetActive(true);
  StepFrames(1);

  // Describes one kind of purchase as a call that buys and a call that tells whether it went
  // through, so a single loop can run them all. needsMore marks the one that is refused at exactly
  // its price.
  struct Purchase {
    const char* what;
    std::function<void()> buy;
    std::function<bool()> done;
    bool inEnergy;
    float price;
    bool needsMore = false;
  };
  int emptiedBefore = 0;
  // Holds emptiedBefore by reference, so it compares with the count noted just before the latest
  // purchase, not with the 0 it starts from.
  const auto emptied = [&] { return counts->emptied > emptiedBefore; };
  const Purchase purchases[] = {
      {"licence", [&] { licence->Purchase(); }, [] { return DB::IsLicensePurchased(1); }, false, 500, true},
      {"section", [&] { section->Purchase(); }, [] { return DB::IsSectionPurchased(0); }, false, 500},
      {"cash service", [&] { cashService->Purchase(); }, emptied, false, 500},
      {"energy service", [&] { energyService->Purchase(); }, emptied, true, 10},
  };
  for (const Purchase& purchase : purchases) {
    const float step = purchase.inEnergy ? 1 : 0.01f;  // the smallest balance change
    // Tries each price from just below to just above. For 500 in cash that is 499.99, 500 and
    // 500.01, and for 10 energy it is 9, 10 and 11.
    for (const float offset : {-step, 0.0f, step}) {
      // A new store for each try, or a licence or section bought in one pass would still be owned
      // in the next. Level, cash and energy follow it because they have to be set again for the
      // new store.
      engine::SetPrefs(std::make_unique<engine::MemoryPrefsStore>());  // nothing owned yet
      DB::SetStoreLevel(2);
      const float balance = purchase.price + offset;
      // The currency not being tested is plentiful, so a refusal can only come from the other one.
      DB::SetCash(purchase.inEnergy ? 1000 : balance, game::LedgerCause::TestGrant);
      DB::SetEnergy(purchase.inEnergy ? static_cast<int>(balance) : 100, game::LedgerCause::TestGrant);
      emptiedBefore = counts->emptied;
      purchase.buy();
      const bool paid = purchase.needsMore ? offset > 0 : offset >= 0;
      const float left = purchase.inEnergy ? static_cast<float>(DB::Energy()) : DB::Cash();
      // Once paid, only the offset is left: 500.01 - 500 = 0.01. The tolerance absorbs float error
      // yet is ten times smaller than the cash step.
      EXPECT_NEAR(left, paid ? offset : balance, 1e-3f) << purchase.what << " with " << balance;
      EXPECT_EQ(purchase.done(), paid) << purchase.what << " with " << balance;
    }
  }
}

TEST_F(Growth, SectionsAreBoughtStrictlyInOrderWithExactlyEnoughCash) {
  std::vector<game::GrowthUI*> sections;
  for (int id = 0; id < 3; ++id) {
    // The temporary string lives until the call has returned, so Row may use the pointer but must
    // not be expected to keep it.
    engine::GameObject& row = Row(("Section_" + std::to_string(id)).c_str());
    auto* section = row.AddComponent<game::GrowthUI>();
    section->sectionId = id;
    section->storeLevel = 2;
    section->price = 500;
    section->PurchasedBtn.Reset(Buy(row));
    section->requiredSectionLevel.Reset(Label(row, "RequiredSection"));
    row.SetActive(true);
    sections.push_back(section);
  }
  StepFrames(1);
  EXPECT_FALSE(sections[0]->requiredSectionLevel->gameObject().activeSelf());
  EXPECT_TRUE(sections[1]->requiredSectionLevel->gameObject().activeSelf());
  // Ids start at 0 but the text counts from 1, so the row with id 1 names the section with id 0 as
  // section 1.
  EXPECT_EQ(sections[1]->requiredSectionLevel->text(), "Requires section 1 to be unlocked");

  // Enough for all three sections, which leaves the order as the only reason for the refusal.
  DB::SetCash(5000, game::LedgerCause::TestGrant);
  sections[1]->Purchase();
  EXPECT_EQ(DB::SectionLevel(), 0) << "section 1 waits for section 0";
  EXPECT_EQ(DB::Cash(), 5000);

  DB::SetCash(500, game::LedgerCause::TestGrant);
  sections[0]->Purchase();
  EXPECT_EQ(DB::SectionLevel(), 1);
  EXPECT_TRUE(DB::IsSectionPurchased(0));
  EXPECT_EQ(DB::Cash(), 0) << "exactly enough";
  EXPECT_EQ(counts->sections, 1);
  // No frame has passed since the purchase, so the other row was refreshed during the call.
  EXPECT_FALSE(sections[1]->requiredSectionLevel->gameObject().activeSelf()) << "every row refreshed";
  EXPECT_FALSE(sections[0]->PurchasedBtn->gameObject().activeSelf());
}

TEST_F(Growth, ServicesArePaidInTheirCurrencyAndTheHiringLicenceOnce) {
  engine::GameObject& garbageRow = Row("Garbage");
  auto* garbage = garbageRow.AddComponent<game::ServicesUI>();
  garbage->service = game::ServicesType::GarbageCollection;
  garbage->currencyType = game::CurrencyType::Energy;
  garbage->Cost = 10;
  garbage->purchaseBtn.Reset(Buy(garbageRow));
  engine::GameObject& hiringRow = Row("Hiring");
  auto* hiring = hiringRow.AddComponent<game::ServicesUI>();
  hiring->service = game::ServicesType::WorkerHireLicense;
  hiring->Cost = 1000;
  hiring->requiredStoreLevel = 4;
  hiring->purchaseBtn.Reset(Buy(hiringRow));
  garbageRow.SetActive(true);
  hiringRow.SetActive(true);
  StepFrames(1);

  DB::SetEnergy(15, game::LedgerCause::TestGrant);
  DB::SetCash(2000, game::LedgerCause::TestGrant);
  // Closing and opening the tab several times: a tap still buys once.
  for (int i = 0; i < 3; ++i) {
    garbageRow.SetActive(false);
    garbageRow.SetActive(true);
  }
  testing_support::UiDriver driver(world());
  // Goes through the button and so tests its wiring as well, unlike the direct calls to Purchase.
  // 15 - 10 leaves 5 energy, and cash is untouched.
  ASSERT_TRUE(driver.Tap("Garbage/BuyBtn"));
  EXPECT_EQ(counts->emptied, 1);
  EXPECT_EQ(DB::Energy(), 5);
  EXPECT_EQ(DB::Cash(), 2000);
  garbage->Purchase();
  EXPECT_EQ(counts->emptied, 1) << "5 energy does not pay for 10";
  EXPECT_EQ(DB::Energy(), 5);

  DB::SetStoreLevel(3);
  hiring->Purchase();
  EXPECT_EQ(counts->workers, 0);
  DB::SetStoreLevel(4);
  hiring->Purchase();
  EXPECT_EQ(counts->workers, 1);
  EXPECT_EQ(DB::WorkerHiringLicence(), 1);
  EXPECT_EQ(DB::Cash(), 1000);
  EXPECT_FALSE(hiring->purchaseBtn->gameObject().activeSelf());
  // The remaining 1000 would pay for the licence again, so the unchanged balance shows that owning
  // it is what stops a second payment.
  hiring->Purchase();
  EXPECT_EQ(DB::Cash(), 1000) << "owned for good";
}

TEST_F(Growth, TheBackWallStandsOneStepOutPerSectionAtOnce) {
  engine::GameObject* root = world().CreateObject("BackWallRoot");
  root->transform().SetPosition({0, 0, 16});
  // Turned half around, the root's local z points the other way, so a wall moved to local -6
  // stands at 16 + 6 = 22 in the world.
  root->transform().SetEulerAngles({0, 180, 0});
  engine::GameObject* wall = world().CreateObject("Wall", &root->transform());
  std::vector<engine::GameObject*> lamps;
  // One lamp in front of the wall from the start, one that the first step out to 22 takes in, and
  // one still beyond it.
  for (float z : {10.0f, 21.0f, 27.0f}) {
    lamps.push_back(world().CreateObject("Lamp"));
    lamps.back()->transform().SetPosition({0, 3, z});
  }
  auto* expansion = root->AddComponent<game::StoreExpansionController>();
  expansion->Wall = wall;
  expansion->Collider = wall;
  for (auto* lamp : lamps) expansion->lamps.emplace_back(lamp);
  StepFrames(1);
  EXPECT_EQ(wall->transform().localPosition(), engine::Vec3(0, 0, 0));
  EXPECT_TRUE(lamps[0]->activeSelf());
  EXPECT_FALSE(lamps[1]->activeSelf());

  // The level is stored before the event is fired, because the event carries no level. The wall
  // has to move during the call, with no frame stepped.
  DB::SetSectionLevel(1);
  E::DOFireOnSectionPurchased();
  EXPECT_EQ(wall->transform().localPosition(), engine::Vec3(0, 0, -6));
  EXPECT_NEAR(wall->transform().position().z, 22, 1e-4f);
  EXPECT_TRUE(lamps[1]->activeSelf());
  EXPECT_FALSE(lamps[2]->activeSelf());
}

TEST_F(Growth, PressingTheFurnitureTabMovesTheTutorialOnFromItsStepOnly) {
  auto* row = world().CreateObject("Tabs")->AddComponent<game::ButtonsToggle>();
  // Panels and highlighters are matched by index, so each pass adds one of each.
  for (const char* name : {"Store_Products", "Store_Furniture"}) {
    row->panels.emplace_back(world().CreateObject(name));
    row->highlighters.emplace_back(world().CreateObject(std::string(name) + "_Mark"));
  }
  row->ButtonPress(1);
  EXPECT_FALSE(row->panels[0]->activeSelf());
  EXPECT_TRUE(row->panels[1]->activeSelf());
  EXPECT_TRUE(row->highlighters[1]->activeSelf());
  // Each case holds the step and the tab pressed, then the step expected. The last number of each
  // case is not used. Only tab 1 pressed at step 12 moves on, to 13.
  const std::pair<int, int> cases[][2] = {{{12, 0}, {12, 0}}, {{12, 1}, {13, 0}}, {{11, 1}, {11, 0}}};
  for (const auto& c : cases) {
    DB::SetTutorialStep(c[0].first);
    row->ButtonPress(c[0].second);
    EXPECT_EQ(DB::TutorialStep(), c[1].first) << c[0].first << " tab " << c[0].second;
  }
}

}  // namespace
