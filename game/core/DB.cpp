/*
 * Maps the game's remembered values onto keys of the preference store. Single values go through
 * small descriptors pairing a key with its default, and the descriptor's type selects the Get or
 * Set overload, so a key is read and written as one type. Per-product and per-id values build
 * their key at each access, the product ones after a check against the catalogue. Cash and energy
 * take a longer path: the old balance is read, the new one stored with a floor of 0, the requested
 * difference booked in the ledger, and the event fired last.
 */
#include "game/core/DB.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/events/CustomerEvents.h"
#include "game/core/events/PremisesEvents.h"
#include "game/core/events/ProgressionEvents.h"
#include "game/core/events/SettingsEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/core/events/WorkerEvents.h"

namespace game {

namespace {

using engine::Prefs;

// A key built on the stack, so that per-product and per-id access allocates nothing.
class Key {
 public:
  // Joins prefix and name, cutting at the buffer's 64 bytes instead of running past them.
  // "Stock_amount" and "MensShirt1" give a key of 22 characters; names that differed only beyond
  // the cut would share one key.
  Key(std::string_view prefix, std::string_view name) {
    size_ = std::min(prefix.size() + name.size(), sizeof(text_));
    const size_t head = std::min(prefix.size(), size_);
    std::memcpy(text_, prefix.data(), head);
    std::memcpy(text_ + head, name.data(), size_ - head);
  }
  // Writes the id in decimal behind the prefix: "License_" and 7 give "License_7". The prefix is
  // copied without a length check and must leave room for the 11 characters of the longest int.
  Key(std::string_view prefix, int id) {
    std::memcpy(text_, prefix.data(), prefix.size());
    size_ = static_cast<size_t>(std::to_chars(text_ + prefix.size(), std::end(text_), id).ptr - text_);
  }
  // The view points into this object and is not null-terminated. A temporary Key passed straight
  // into a call lives until that call returns, but the view must not be kept longer.
  operator std::string_view() const { return {text_, size_}; }

 private:
  char text_[64];  // longer than every prefix plus a key name or an int
  size_t size_;
};

// Nothing here writes a default back to the store, so changing one also changes what existing
// players read if they never set that value.
struct IntPref {
  std::string_view key;
  int defaultValue = 0;
};
struct FloatPref {
  std::string_view key;
  float defaultValue = 0.0f;
};
struct TextPref {
  std::string_view key;
};

int Get(IntPref p) { return Prefs().GetInt(p.key, p.defaultValue); }
float Get(FloatPref p) { return Prefs().GetFloat(p.key, p.defaultValue); }
std::string Get(TextPref p) { return Prefs().GetString(p.key); }
void Set(IntPref p, int value) { Prefs().SetInt(p.key, value); }
void Set(FloatPref p, float value) { Prefs().SetFloat(p.key, value); }
void Set(TextPref p, std::string_view value) { Prefs().SetString(p.key, value); }

// Single values: key and the value a fresh install reads.
constexpr IntPref kTutorialStep{"GTutorialStep"};
constexpr FloatPref kStrLvlBar_Amount{"SLB_Amount"};
constexpr IntPref kSLB_CstmrsAmount{"CstmrAmount"};
constexpr IntPref kSLB_CstmrsTarget{"CstmrTarget", 10};
constexpr IntPref kDay{"DayName"};
constexpr IntPref kFirstDay{"FirstDay"};
constexpr IntPref kFirstDelivery{"FirstDelivery"};
constexpr FloatPref kSfxVolume{"sfxVolume", 0.8f};
constexpr FloatPref kMusicVolume{"musicVolume", 0.35f};
constexpr FloatPref kSensitivity{"sensitivity", 1.3f};
constexpr IntPref kShadows{"shadows", 1};
constexpr IntPref kFrameRateCap{"frameRateCap", DB::kFullFrameRate};
constexpr IntPref kRenderScale{"renderScale", DB::kFullRenderScale};
constexpr IntPref kFirstLanguageSelection{"LanguageSelection"};
constexpr IntPref kLanguageID{"Language"};
constexpr IntPref kUserConsent{DB::kUserConsentKey};
constexpr IntPref kStickerId{"StickerId"};
constexpr IntPref kPaintId{"PaintId"};
constexpr TextPref kWriteText{"WriteText"};
constexpr IntPref kWriteClrId{"WriteClrId"};
constexpr IntPref kTotalCustomers{"Total_Customer"};
constexpr FloatPref kCash{"CashCurrency"};
constexpr IntPref kStoreLevel{"StoreLevel"};
constexpr IntPref kWorkerHiringLicence{"WorkerLicense"};
constexpr IntPref kDesignBagLicense{"DesignBagLicense"};
constexpr IntPref kSectionLevel{"SectionLevel"};
constexpr IntPref kEnergy{"Energy"};
constexpr IntPref kMopState{"MopState"};
constexpr IntPref kMopUsedCount{"MopUsed"};

// Per-product and per-id key patterns.
constexpr std::string_view kSellingPricePrefix = "SellingPrice_";
constexpr std::string_view kStockAmountPrefix = "Stock_amount";  // no underscore before the name
constexpr std::string_view kEnergyFillPrefix = "EnergyFill_";
constexpr std::string_view kLicensePrefix = "License_";
constexpr std::string_view kSectionPrefix = "Section_";

// Product numbers can come from a cast, and KeyName yields an empty text for one outside the
// catalogue. Without this check all such types would share the bare prefix as their key.
bool CheckProductType(ClotheDataType type, std::string_view operation) {
  if (IsValid(type)) return true;
  engine::Log::Error("DB::{}: product type {} is not in the catalogue", operation, static_cast<int>(type));
  return false;
}

}  // namespace

int DB::TutorialStep() { return Get(kTutorialStep); }
// The event fires on every call, even when the value stays the same, so a handler that sets the
// step again re-enters this method.
void DB::SetTutorialStep(int value) {
  Set(kTutorialStep, value);
  EventsManager::DoFireOnTutorialStepUpdate();
}

float DB::StrLvlBar_Amount() { return Get(kStrLvlBar_Amount); }
// Stored as given; keeping the fill between 0 and 1 is up to the caller.
void DB::SetStrLvlBar_Amount(float value) { Set(kStrLvlBar_Amount, value); }

int DB::SLB_CstmrsAmount() { return Get(kSLB_CstmrsAmount); }
void DB::SetSLB_CstmrsAmount(int value) { Set(kSLB_CstmrsAmount, value); }

int DB::SLB_CstmrsTarget() { return Get(kSLB_CstmrsTarget); }
void DB::SetSLB_CstmrsTarget(int value) { Set(kSLB_CstmrsTarget, value); }

int DB::Day() { return Get(kDay); }
void DB::SetDay(int value) { Set(kDay, value); }

int DB::FirstDay() { return Get(kFirstDay); }
void DB::SetFirstDay(int value) { Set(kFirstDay, value); }

int DB::FirstDelivery() { return Get(kFirstDelivery); }
void DB::SetFirstDelivery(int value) { Set(kFirstDelivery, value); }

float DB::SfxVolume() { return Get(kSfxVolume); }
// Unlike the music volume, this sends no event, so code holding its own copy has to read the value
// again.
void DB::SetSfxVolume(float value) { Set(kSfxVolume, value); }

float DB::MusicVolume() { return Get(kMusicVolume); }
void DB::SetMusicVolume(float value) {
  Set(kMusicVolume, value);
  EventsManager::DoFireOnUpdateMusicVolume(value);
}

float DB::Sensitivity() { return Get(kSensitivity); }
void DB::SetSensitivity(float value) {
  Set(kSensitivity, value);
  EventsManager::DoFireOnUpdateSensitivity(value);
}

bool DB::Shadows() { return Get(kShadows) != 0; }
void DB::SetShadows(bool on) {
  Set(kShadows, on ? 1 : 0);
  EventsManager::DoFireOnUpdateShadows(on);
}

// Normalised on reading as well as on writing, so a 45 that reached the store some other way reads
// as 60.
int DB::FrameRateCap() { return Get(kFrameRateCap) == kLowFrameRate ? kLowFrameRate : kFullFrameRate; }
void DB::SetFrameRateCap(int framesPerSecond) {
  Set(kFrameRateCap, framesPerSecond == kLowFrameRate ? kLowFrameRate : kFullFrameRate);
}

int DB::RenderScale() {
  // An absent key is the normal state until a scale is set, so it returns before the warning
  // below.
  if (!Prefs().HasKey(kRenderScale.key)) return kFullRenderScale;
  constexpr int kUnreadable = -1;  // what a key holding a float or a text reads as
  // The fallback lies outside 50 to 100, so an unreadable value fails the range check and reaches
  // the warning. A stored 30 ends there too, and the scene is drawn at 100%.
  const int stored = Prefs().GetInt(kRenderScale.key, kUnreadable);
  if (stored >= kMinRenderScale && stored <= kFullRenderScale) return stored;
  engine::Log::Warning("The stored render scale ({}) is not a whole per cent from {} to {}: drawing at {}%",
                       stored == kUnreadable ? "not a whole number" : std::to_string(stored), kMinRenderScale,
                       kFullRenderScale, kFullRenderScale);
  return kFullRenderScale;
}
void DB::SetRenderScale(int percent) {
  // A request for 20 is stored as 50 and one for 130 as 100, so values written here always pass
  // the getter's range check.
  Set(kRenderScale, std::clamp(percent, kMinRenderScale, kFullRenderScale));
}

int DB::FirstLanguageSelection() { return Get(kFirstLanguageSelection); }
void DB::SetFirstLanguageSelection(int value) { Set(kFirstLanguageSelection, value); }

int DB::LanguageID() { return Get(kLanguageID); }
void DB::SetLanguageID(int value) { Set(kLanguageID, value); }

// Reads 0 both before any answer and after a stored 0; only the presence of the key tells the two
// apart.
int DB::UserConsent() { return Get(kUserConsent); }
void DB::SetUserConsent(int value) { Set(kUserConsent, value); }

int DB::StickerId() { return Get(kStickerId); }
void DB::SetStickerId(int value) { Set(kStickerId, value); }

int DB::PaintId() { return Get(kPaintId); }
void DB::SetPaintId(int value) { Set(kPaintId, value); }

std::string DB::WriteText() { return Get(kWriteText); }
void DB::SetWriteText(std::string_view value) { Set(kWriteText, value); }

int DB::WriteClrId() { return Get(kWriteClrId); }
void DB::SetWriteClrId(int value) { Set(kWriteClrId, value); }

int DB::TotalCustomers() { return Get(kTotalCustomers); }
void DB::SetTotalCustomers(int value) {
  Set(kTotalCustomers, value);
  EventsManager::DOFireOnUpdateTotalCustomers();
}

float DB::Cash() { return Get(kCash); }
void DB::SetCash(float value, LedgerCause cause) {
  // Whole cents, so that the balance never drifts from the sum of what was booked. What was asked
  // for is booked even when the balance cannot follow it below 0: the books then show the cent
  // lost or made.
  const std::int64_t before = ToCents(Cash()), after = ToCents(value);
  if (after < 0 || !std::isfinite(value))
    engine::Log::Warning("Cash of {} asked for ({}): 0 stored instead", value, NameOf(cause));
  Set(kCash, static_cast<float>(static_cast<double>(std::max<std::int64_t>(after, 0)) / 100.0));
  // Paying 5.00 out of 3.00 makes before 300 and after -200: the balance becomes 0, yet -500 is
  // booked. Booking precedes the event, so a handler finds the ledger already up to date.
  Ledger::Book(cause, after - before, 0);
  EventsManager::DOFireOnUpdateCash();
}
// Earning and paying share the floor, booking and event of SetCash. Whether the balance covers a
// payment is not checked here, so a caller that must refuse one has to compare first.
void DB::AddCash(float amount, LedgerCause cause) { SetCash(Cash() + amount, cause); }

int DB::StoreLevel() { return Get(kStoreLevel); }
void DB::SetStoreLevel(int value) {
  Set(kStoreLevel, value);
  EventsManager::DOFireOnUpdateStoreLevel();
}

int DB::WorkerHiringLicence() { return Get(kWorkerHiringLicence); }
void DB::SetWorkerHiringLicence(int value) {
  Set(kWorkerHiringLicence, value);
  EventsManager::DoFireOnWorkerLicenseBought();
}

int DB::DesignBagLicense() { return Get(kDesignBagLicense); }
void DB::SetDesignBagLicense(int value) { Set(kDesignBagLicense, value); }

int DB::SectionLevel() { return Get(kSectionLevel); }
void DB::SetSectionLevel(int value) { Set(kSectionLevel, value); }

int DB::Energy() { return Get(kEnergy); }
void DB::SetEnergy(int value, LedgerCause cause) {
  const int before = Energy();
  if (value < 0) engine::Log::Warning("Energy of {} asked for ({}): 0 stored instead", value, NameOf(cause));
  Set(kEnergy, value > 0 ? value : 0);
  // Cash changes go in the second argument and energy changes in the third. As with cash, the
  // requested amount counts: spending 5 points out of 2 stores 0 and books -5. The subtraction
  // runs in 64 bits because a very low value minus the balance may not fit an int.
  Ledger::Book(cause, 0, static_cast<std::int64_t>(value) - before);
  EventsManager::DOFireOnUpdateEnergy();
}
void DB::AddEnergy(int amount, LedgerCause cause) {
  // Summed in 64 bits and clamped, as a plain int sum could overflow. Adding 1,000 to
  // 2,147,483,000 stops at 2,147,483,647, and SetEnergy then books 647.
  SetEnergy(static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(Energy()) + amount, INT32_MIN, INT32_MAX)), cause);
}

int DB::MopState() { return Get(kMopState); }
void DB::SetMopState(int value) {
  Set(kMopState, value);
  EventsManager::DOFireOnUpdateStoreItemState();
}

int DB::MopUsedCount() { return Get(kMopUsedCount); }
void DB::SetMopUsedCount(int value) { Set(kMopUsedCount, value); }

float DB::GetSellingPrice(ClotheDataType type) {
  if (!CheckProductType(type, "GetSellingPrice")) return 0.0f;
  // The key holds the catalogue's key name, as in "SellingPrice_MensShirt1", so renaming a
  // catalogue entry cuts it off from the price already stored.
  return Prefs().GetFloat(Key(kSellingPricePrefix, KeyName(type)));
}
void DB::SetSellingPrice(ClotheDataType type, float newValue) {
  if (!CheckProductType(type, "SetSellingPrice")) return;
  Prefs().SetFloat(Key(kSellingPricePrefix, KeyName(type)), newValue);
}
bool DB::IsBasePriceAlreadyAssigned(ClotheDataType type) {
  if (!CheckProductType(type, "IsBasePriceAlreadyAssigned")) return false;
  return Prefs().HasKey(Key(kSellingPricePrefix, KeyName(type)));
}

int DB::GetStockAmount(ClotheDataType type) {
  if (!CheckProductType(type, "GetStockAmount")) return 0;
  return Prefs().GetInt(Key(kStockAmountPrefix, KeyName(type)));
}
void DB::SetStockAmount(ClotheDataType type, int newValue) {
  if (!CheckProductType(type, "SetStockAmount")) return;
  Prefs().SetInt(Key(kStockAmountPrefix, KeyName(type)), newValue);
  // The event does not say which product changed, so handlers have to read back the amounts they
  // depend on.
  EventsManager::DOFireOnUpdateStockAmount();
}

int DB::GetEnergy(ClotheDataType type) {
  if (!CheckProductType(type, "GetEnergy")) return 0;
  return Prefs().GetInt(Key(kEnergyFillPrefix, KeyName(type)));
}
// The first parameter keeps this apart from the balance's SetEnergy: an int does not convert to a
// product type, nor a product type to an int. This one neither books in the ledger nor fires an
// event.
void DB::SetEnergy(ClotheDataType type, int newValue) {
  if (!CheckProductType(type, "SetEnergy")) return;
  Prefs().SetInt(Key(kEnergyFillPrefix, KeyName(type)), newValue);
}

// The id is stored merely to create the key. Licence 0 therefore counts as owned although its
// value is 0, and overwriting the value would not revoke a licence.
void DB::PurchaseLicense(int id) { Prefs().SetInt(Key(kLicensePrefix, id), id); }
bool DB::IsLicensePurchased(int id) { return Prefs().HasKey(Key(kLicensePrefix, id)); }

// Marks this one section as owned; the section level and the cash balance are separate values and
// stay as they are. The prefix keeps section 3 apart from licence 3.
void DB::PurchaseSection(int id) { Prefs().SetInt(Key(kSectionPrefix, id), id); }
bool DB::IsSectionPurchased(int id) { return Prefs().HasKey(Key(kSectionPrefix, id)); }

}  // namespace game
