/*
 * Checks the saved game state: the key and type each value is stored under, what a fresh install
 * reads, which setters announce a change, and how product values and purchases are kept apart.
 * Plain values sit in tables of key, default, getter and setter that the tests loop over, so
 * covering a new one takes a row. The tests act through DB, then look at the preferences store
 * behind it or listen on the hub. The last test uses a store on disk, closed and opened again.
 */
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "tests/engine/prefs/PrefsFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
using game::ClotheDataType;
using game::DB;
namespace EventsManager = game::EventsManager;

// The tests count on starting with no stored keys; the fresh-install test fails at once if any are
// left over.
class GameState : public testing_support::TestWorld {};

// One row for each whole-number value. Plain function pointers are enough because the accessors
// are static. Energy's setter also takes a ledger cause, so its row wraps it in a lambda without
// captures, which converts to the same pointer type.
struct IntValue {
  const char* key;
  // What the getter returns while the key is missing, for example 10 for CstmrTarget.
  int fresh;
  int (*get)();
  void (*set)(int);
};
const IntValue kIntValues[] = {
    {"GTutorialStep", 0, &DB::TutorialStep, &DB::SetTutorialStep},
    {"CstmrAmount", 0, &DB::SLB_CstmrsAmount, &DB::SetSLB_CstmrsAmount},
    {"CstmrTarget", 10, &DB::SLB_CstmrsTarget, &DB::SetSLB_CstmrsTarget},
    {"DayName", 0, &DB::Day, &DB::SetDay},
    {"FirstDay", 0, &DB::FirstDay, &DB::SetFirstDay},
    {"FirstDelivery", 0, &DB::FirstDelivery, &DB::SetFirstDelivery},
    {"LanguageSelection", 0, &DB::FirstLanguageSelection, &DB::SetFirstLanguageSelection},
    {"Language", 0, &DB::LanguageID, &DB::SetLanguageID},
    {"UserConsent", 0, &DB::UserConsent, &DB::SetUserConsent},
    {"StickerId", 0, &DB::StickerId, &DB::SetStickerId},
    {"PaintId", 0, &DB::PaintId, &DB::SetPaintId},
    {"WriteClrId", 0, &DB::WriteClrId, &DB::SetWriteClrId},
    {"Total_Customer", 0, &DB::TotalCustomers, &DB::SetTotalCustomers},
    {"StoreLevel", 0, &DB::StoreLevel, &DB::SetStoreLevel},
    {"WorkerLicense", 0, &DB::WorkerHiringLicence, &DB::SetWorkerHiringLicence},
    {"DesignBagLicense", 0, &DB::DesignBagLicense, &DB::SetDesignBagLicense},
    {"SectionLevel", 0, &DB::SectionLevel, &DB::SetSectionLevel},
    {"Energy", 0, &DB::Energy, [](int v) { DB::SetEnergy(v, game::LedgerCause::TestGrant); }},
    {"MopState", 0, &DB::MopState, &DB::SetMopState},
    {"MopUsed", 0, &DB::MopUsedCount, &DB::SetMopUsedCount},
};

struct FloatValue {
  const char* key;
  float fresh;
  float (*get)();
  void (*set)(float);
};
// The values are compared exactly. That works because the same float goes in and comes out, with
// no arithmetic in between.
const FloatValue kFloatValues[] = {
    {"SLB_Amount", 0.0f, &DB::StrLvlBar_Amount, &DB::SetStrLvlBar_Amount},
    {"sfxVolume", 0.8f, &DB::SfxVolume, &DB::SetSfxVolume},
    {"musicVolume", 0.35f, &DB::MusicVolume, &DB::SetMusicVolume},
    {"sensitivity", 1.3f, &DB::Sensitivity, &DB::SetSensitivity},
    {"CashCurrency", 0.0f, &DB::Cash, [](float v) { DB::SetCash(v, game::LedgerCause::TestGrant); }},
};

TEST_F(GameState, AFreshInstallReadsTheDefaultsAndReadingWritesNothing) {
  for (const IntValue& v : kIntValues) {
    EXPECT_EQ(v.get(), v.fresh) << v.key;
    // The getter has just run, so one that saved its default while reading would leave the key
    // behind and fail here.
    EXPECT_FALSE(Prefs().HasKey(v.key)) << v.key;
  }
  for (const FloatValue& v : kFloatValues) {
    EXPECT_EQ(v.get(), v.fresh) << v.key;
    EXPECT_FALSE(Prefs().HasKey(v.key)) << v.key;
  }
  EXPECT_EQ(DB::WriteText(), "");
  EXPECT_FALSE(Prefs().HasKey("WriteText"));
}

TEST_F(GameState, EveryValueIsStoredUnderItsKeyWithItsType) {
  // Counting up from 3 gives each row its own value, and none equals that row's default:
  // CstmrTarget gets 5 where its default is 10. A setter that stored nothing would therefore be
  // noticed.
  int next = 3;
  for (const IntValue& v : kIntValues) {
    v.set(next);
    // The fallback of -1 is a value the loop never writes, so a missing key cannot pass for a
    // stored one.
    EXPECT_EQ(Prefs().GetInt(v.key, -1), next) << v.key;
    EXPECT_EQ(v.get(), next) << v.key;
    ++next;
  }
  // The steps 0.25, 0.75, 1.25, 1.75 and 2.25 are exact in binary, so adding 0.5 brings no
  // rounding.
  float nextFloat = 0.25f;
  for (const FloatValue& v : kFloatValues) {
    v.set(nextFloat);
    EXPECT_EQ(Prefs().GetFloat(v.key, -1.0f), nextFloat) << v.key;
    EXPECT_EQ(v.get(), nextFloat) << v.key;
    nextFloat += 0.5f;
  }
  DB::SetWriteText("My Shop");
  EXPECT_EQ(Prefs().GetString("WriteText"), "My Shop");
  EXPECT_EQ(DB::WriteText(), "My Shop");
}

// Counts an announcement and reads the value back from inside the handler.
struct Probe {
  // Called inside the handler, so a setter that announced before storing would show the old value.
  double (*read)();
  int calls = 0;
  // No row of the table stores -1, so a handler that never ran cannot look like a match.
  double seen = -1;
  void Heard() {
    ++calls;
    seen = read();
  }
};

// Ties a setter call to the event it must raise. The stored value may differ from the one passed:
// cash of -5 or NaN and energy of -1 all end up as 0.
struct Announcement {
  const char* what;
  void (*set)();
  // Reads as a double, which holds every int and every float without loss, so one table serves
  // both kinds.
  double (*read)();
  double stored;
  engine::Event<>* event;
};
// The NaN row needs its own case because NaN compares false with everything: a plain test for less
// than zero would let it through to the store.
const Announcement kAnnouncements[] = {
    {"TutorialStep", [] { DB::SetTutorialStep(5); }, [] { return double(DB::TutorialStep()); }, 5,
     &EventsManager::OnTutorialStepUpdate},
    {"TotalCustomers", [] { DB::SetTotalCustomers(3); }, [] { return double(DB::TotalCustomers()); }, 3,
     &EventsManager::OnUpdateTotalCustomers},
    {"Cash", [] { DB::SetCash(12.5f, game::LedgerCause::TestGrant); }, [] { return double(DB::Cash()); }, 12.5,
     &EventsManager::OnUpdateCash},
    {"Cash -5", [] { DB::SetCash(-5.0f, game::LedgerCause::TestGrant); }, [] { return double(DB::Cash()); }, 0,
     &EventsManager::OnUpdateCash},
    {"Cash NaN", [] { DB::SetCash(std::numeric_limits<float>::quiet_NaN(), game::LedgerCause::TestGrant); },
     [] { return double(DB::Cash()); }, 0, &EventsManager::OnUpdateCash},
    {"StoreLevel", [] { DB::SetStoreLevel(2); }, [] { return double(DB::StoreLevel()); }, 2,
     &EventsManager::OnUpdateStoreLevel},
    {"WorkerHiringLicence", [] { DB::SetWorkerHiringLicence(1); },
     [] { return double(DB::WorkerHiringLicence()); }, 1, &EventsManager::OnWorkerLicenseBought},
    {"Energy", [] { DB::SetEnergy(40, game::LedgerCause::TestGrant); }, [] { return double(DB::Energy()); }, 40,
     &EventsManager::OnUpdateEnergy},
    {"Energy -1", [] { DB::SetEnergy(-1, game::LedgerCause::TestGrant); }, [] { return double(DB::Energy()); }, 0,
     &EventsManager::OnUpdateEnergy},
    {"MopState", [] { DB::SetMopState(1); }, [] { return double(DB::MopState()); }, 1,
     &EventsManager::OnUpdateStoreItemState},
    {"StockAmount", [] { DB::SetStockAmount(ClotheDataType::Dress1, 6); },
     [] { return double(DB::GetStockAmount(ClotheDataType::Dress1)); }, 6,
     &EventsManager::OnUpdateStockAmount},
};

TEST_F(GameState, AnnouncingSettersFireOnceAfterTheValueIsStored) {
  for (const Announcement& a : kAnnouncements) {
    // This runs before the probe subscribes, so the extra raise is not counted.
    if (std::string(a.what) == "Cash -5") DB::SetCash(30.0f, game::LedgerCause::TestGrant);  // a clamp must overwrite a balance
    if (std::string(a.what) == "Energy -1") DB::SetEnergy(30, game::LedgerCause::TestGrant);
    Probe probe{a.read};
    a.event->Add(&probe, &Probe::Heard);
    a.set();
    // The probe lives only for this pass of the loop, and several rows share an event, so it must
    // be gone before the next row raises.
    a.event->Remove(&probe, &Probe::Heard);
    EXPECT_EQ(probe.calls, 1) << a.what;
    EXPECT_EQ(probe.seen, a.stored) << a.what;
    EXPECT_EQ(a.read(), a.stored) << a.what;
  }
}

TEST_F(GameState, MusicVolumeAndSensitivityAnnounceTheNewValue) {
  struct Heard {
    std::vector<float> values;
    void Value(float v) { values.push_back(v); }
  } music, sensitivity;
  EventsManager::OnUpdateMusicVolume.Add(&music, &Heard::Value);
  EventsManager::OnUpdateSensitivity.Add(&sensitivity, &Heard::Value);
  DB::SetMusicVolume(0.6f);
  DB::SetSensitivity(2.0f);
  EventsManager::OnUpdateMusicVolume.Remove(&music, &Heard::Value);
  EventsManager::OnUpdateSensitivity.Remove(&sensitivity, &Heard::Value);
  // Comparing the whole list also fails a setter that announces twice.
  EXPECT_EQ(music.values, std::vector<float>{0.6f});
  EXPECT_EQ(sensitivity.values, std::vector<float>{2.0f});
}

TEST_F(GameState, SettingCashInsideItsOwnAnnouncementNestsTheRaise) {
  std::vector<std::string> journal;
  struct Spender {
    std::vector<std::string>* journal;
    void Spend() {
      journal->push_back("spend" + std::to_string(int(DB::Cash())));
      // AddCash raises the same event before it returns, so Spend enters itself again: 25 becomes
      // 15, then 5, and there the balance is below 10 and the nesting ends.
      if (DB::Cash() >= 10) DB::AddCash(-10, game::LedgerCause::Order);
    }
  } spender{&journal};
  struct Watcher {
    std::vector<std::string>* journal;
    void Watch() { journal->push_back("watch" + std::to_string(int(DB::Cash()))); }
  } watcher{&journal};
  // The order matters: the spender comes first, so at each level the balance has already changed
  // when the watcher is called.
  EventsManager::OnUpdateCash.Add(&spender, &Spender::Spend);
  EventsManager::OnUpdateCash.Add(&watcher, &Watcher::Watch);
  // Three raises reach the watcher, for 5, 15 and 25, but it reads the balance at the moment it is
  // called. By then all the spending is done, so it writes 5 each time.
  DB::SetCash(25, game::LedgerCause::TestGrant);
  EventsManager::OnUpdateCash.Remove(&spender, &Spender::Spend);
  EventsManager::OnUpdateCash.Remove(&watcher, &Watcher::Watch);
  // Each inner raise runs to its end before the outer one reaches its next handler.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"spend25", "spend15", "spend5", "watch5", "watch5", "watch5"}));
  EXPECT_EQ(DB::Cash(), 5);
}

// Whether a price was assigned depends on the key being there and not on the price.
// GetSellingPrice alone cannot tell, since it gives 0 both for a stored 0 and for no price at all.
TEST_F(GameState, ABasePriceIsAssignedOnceAnyPriceWasStoredEvenZero) {
  EXPECT_FALSE(DB::IsBasePriceAlreadyAssigned(ClotheDataType::MensShirt1));
  EXPECT_EQ(DB::GetSellingPrice(ClotheDataType::MensShirt1), 0.0f);
  DB::SetSellingPrice(ClotheDataType::MensShirt1, 0.0f);
  EXPECT_TRUE(DB::IsBasePriceAlreadyAssigned(ClotheDataType::MensShirt1));
  EXPECT_TRUE(Prefs().HasKey("SellingPrice_MensShirt1"));
  // Both shirts show the same display name, so a key built from that name would make this true.
  EXPECT_FALSE(DB::IsBasePriceAlreadyAssigned(ClotheDataType::MensShirt2));
}

// The six dresses share one display name, so product keys have to come from the key name. With
// keys built from the display name each write would replace the one before, and every read would
// give the sixth dress's values.
TEST_F(GameState, ProductsSharingADisplayNameKeepSeparateValues) {
  const ClotheDataType dresses[] = {ClotheDataType::Dress1, ClotheDataType::Dress2, ClotheDataType::Dress3,
                                    ClotheDataType::Dress4, ClotheDataType::Dress5, ClotheDataType::Dress6};
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(game::DisplayName(dresses[i]), "连衣裙");
    DB::SetSellingPrice(dresses[i], 1.5f + i);
    DB::SetStockAmount(dresses[i], i);
    // This overload takes a product and sets its fill; the one taking a number and a ledger cause
    // sets the balance.
    DB::SetEnergy(dresses[i], 10 + i);
  }
  // The reads wait until all six dresses are written, because a key shared between them would go
  // unnoticed if each were checked straight after its own write.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(DB::GetSellingPrice(dresses[i]), 1.5f + i) << i;
    EXPECT_EQ(DB::GetStockAmount(dresses[i]), i) << i;
    EXPECT_EQ(DB::GetEnergy(dresses[i]), 10 + i) << i;
  }
  // Dress3 has index 2, so its price is 1.5 + 2 = 3.5, its stock 2 and its fill 10 + 2 = 12. The
  // three key prefixes place their underscores differently, and existing saves are found only
  // under these exact spellings.
  EXPECT_EQ(Prefs().GetFloat("SellingPrice_Dress3"), 3.5f);
  EXPECT_EQ(Prefs().GetInt("Stock_amountDress3"), 2);
  EXPECT_EQ(Prefs().GetInt("EnergyFill_Dress3"), 12);
  EXPECT_EQ(DB::Energy(), 0);  // the balance is a different value from the fills
}

TEST_F(GameState, ALicenceOrSectionIsOwnedExactlyWhenItsKeyExists) {
  DB::PurchaseLicense(3);
  // 13, 30 and 300 contain the digit 3, so they would be taken for owned if keys were matched by
  // part of their text.
  for (int id : {-1, 0, 1, 2, 4, 13, 30, 300}) EXPECT_FALSE(DB::IsLicensePurchased(id)) << id;
  EXPECT_TRUE(DB::IsLicensePurchased(3));
  // The id itself is stored as the value, which is why the value cannot serve as an owned flag: id
  // 0 stores 0.
  EXPECT_EQ(Prefs().GetInt("License_3"), 3);
  EXPECT_FALSE(DB::IsSectionPurchased(3));

  DB::PurchaseSection(0);  // stores 0, which still counts
  EXPECT_TRUE(DB::IsSectionPurchased(0));
  EXPECT_TRUE(Prefs().HasKey("Section_0"));
  EXPECT_FALSE(DB::IsLicensePurchased(0));
}

TEST_F(GameState, AProductTypeOutsideTheCatalogueIsRefusedWithALogLine) {
  std::vector<std::string> errors;
  // SetSink hands back the sink that was in use. It has to be put back before the test ends,
  // because this lambda refers to the local list of errors.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  struct Counter {
    int calls = 0;
    void Count() { ++calls; }
  } stockEvents;
  EventsManager::OnUpdateStockAmount.Add(&stockEvents, &Counter::Count);
  for (int number : {-1, 115, 1000}) {
    const auto type = static_cast<ClotheDataType>(number);
    DB::SetSellingPrice(type, 9.0f);
    DB::SetStockAmount(type, 9);
    DB::SetEnergy(type, 9);
    EXPECT_EQ(DB::GetSellingPrice(type), 0.0f);
    EXPECT_EQ(DB::GetStockAmount(type), 0);
    EXPECT_EQ(DB::GetEnergy(type), 0);
    EXPECT_FALSE(DB::IsBasePriceAlreadyAssigned(type));
  }
  EventsManager::OnUpdateStockAmount.Remove(&stockEvents, &Counter::Count);
  engine::Log::SetSink(std::move(previous));
  EXPECT_EQ(stockEvents.calls, 0);
  // An unknown type has an empty key name, so a setter without the range check would write under
  // the bare prefix.
  EXPECT_FALSE(Prefs().HasKey("SellingPrice_"));
  // Each number makes seven calls, three setters and four readers, and each logs one error: 3
  // times 7 is 21.
  ASSERT_EQ(errors.size(), 21u);
  // With seven lines for each number, index 7 is the first line about the second number, 115.
  EXPECT_NE(errors[7].find("product type 115"), std::string::npos) << errors[7];
}

TEST_F(GameState, ValuesOutliveTheRunInTheSqliteStore) {
  prefs_test::TempFolder folder;
  auto store = engine::SqlitePrefsStore::Open(folder.path());
  ASSERT_NE(store, nullptr);
  engine::SetPrefs(std::move(store));
  DB::SetCash(12.34f, game::LedgerCause::TestGrant);
  DB::SetSensitivity(1.7f);
  DB::SetWriteText("Boutique");
  DB::SetSellingPrice(ClotheDataType::BeachDress, 0.0f);
  DB::SetStockAmount(ClotheDataType::ShoeStall, 4);
  DB::PurchaseLicense(2);
  engine::SetPrefs(nullptr);  // closing the store commits it

  // The second store opens on the same folder and shares nothing else with the first, so whatever
  // it reads came from disk.
  engine::SetPrefs(engine::SqlitePrefsStore::Open(folder.path()));
  EXPECT_EQ(DB::Cash(), 12.34f);
  EXPECT_EQ(DB::Sensitivity(), 1.7f);
  EXPECT_EQ(DB::WriteText(), "Boutique");
  // The stored price is 0, so this also shows that the key itself survived and not only values
  // other than zero.
  EXPECT_TRUE(DB::IsBasePriceAlreadyAssigned(ClotheDataType::BeachDress));
  EXPECT_EQ(DB::GetStockAmount(ClotheDataType::ShoeStall), 4);
  EXPECT_TRUE(DB::IsLicensePurchased(2));
  // The target was never set, so an existing store still gives the default for it.
  EXPECT_EQ(DB::SLB_CstmrsTarget(), 10);
  // The preferences outlive this function while the folder is local, so the store is released
  // before the folder object is destroyed.
  engine::SetPrefs(nullptr);
}

}  // namespace
