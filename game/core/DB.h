#pragma once
// Everything the game remembers between runs, read from and written to the preference store on
// every access (nothing is cached). Setters marked "fires" announce the change through the hub
// after the store has been written, so a handler reading the value back sees the new one.
// No setter flushes: the saving components request the flush after writing their records.
#include <string>
#include <string_view>

#include "game/core/ClotheDataType.h"
#include "game/core/Ledger.h"

namespace game {

class DB {
 public:
  DB() = delete;

  // Written by the first-run grant once it has been given; only its presence is tested.
  static constexpr std::string_view kFreeCurrencyKey = "FreeCurrency";
  // The player's answer to analytics; absent until the player has answered.
  static constexpr std::string_view kUserConsentKey = "UserConsent";

  static int TutorialStep();  // fires OnTutorialStepUpdate
  static void SetTutorialStep(int value);
  static float StrLvlBar_Amount();  // fill of the store-level bar, 0 to 1
  static void SetStrLvlBar_Amount(float value);
  static int SLB_CstmrsAmount();  // customers served since the last level-up
  static void SetSLB_CstmrsAmount(int value);
  static int SLB_CstmrsTarget();  // customers needed for the next level-up; 10 on a fresh install
  static void SetSLB_CstmrsTarget(int value);
  static int Day();  // weekday 0 to 6
  static void SetDay(int value);
  static int FirstDay();  // flag: a day has been ended once
  static void SetFirstDay(int value);
  static int FirstDelivery();  // flag: the first delivery has been ordered
  static void SetFirstDelivery(int value);
  static float SfxVolume();
  static void SetSfxVolume(float value);
  static float MusicVolume();  // fires OnUpdateMusicVolume(value)
  static void SetMusicVolume(float value);
  static float Sensitivity();  // fires OnUpdateSensitivity(value)
  static void SetSensitivity(float value);
  static bool Shadows();  // on for a fresh install; fires OnUpdateShadows(on)
  static void SetShadows(bool on);
  static int FrameRateCap();  // kLowFrameRate or kFullFrameRate; anything else stored reads full
  static void SetFrameRateCap(int framesPerSecond);
  static constexpr int kLowFrameRate = 30, kFullFrameRate = 60;
  // Per cent of the screen's size the 3D scene is drawn at; a stored value out of range (or not
  // a whole number) is logged and reads full size.
  static int RenderScale();
  static void SetRenderScale(int percent);  // clamped into range
  static constexpr int kMinRenderScale = 50, kFullRenderScale = 100;
  static int FirstLanguageSelection();  // flag: the language has been chosen once
  static void SetFirstLanguageSelection(int value);
  static int LanguageID();
  static void SetLanguageID(int value);
  static int UserConsent();  // flag
  static void SetUserConsent(int value);
  static int StickerId();
  static void SetStickerId(int value);
  static int PaintId();
  static void SetPaintId(int value);
  static std::string WriteText();
  static void SetWriteText(std::string_view value);
  static int WriteClrId();
  static void SetWriteClrId(int value);
  static int TotalCustomers();  // served since the gameplay scene loaded; fires OnUpdateTotalCustomers
  static void SetTotalCustomers(int value);
  // The balances. Every change is booked in the Ledger with its cause in the same call; cash is
  // kept in whole cents. Neither is stored below 0. Fire OnUpdateCash and OnUpdateEnergy.
  static float Cash();
  static void SetCash(float value, LedgerCause cause);
  static void AddCash(float amount, LedgerCause cause);  // a negative amount pays
  static int StoreLevel();  // fires OnUpdateStoreLevel
  static void SetStoreLevel(int value);
  static int WorkerHiringLicence();  // flag; fires OnWorkerLicenseBought
  static void SetWorkerHiringLicence(int value);
  static int DesignBagLicense();  // flag
  static void SetDesignBagLicense(int value);
  static int SectionLevel();  // shop sections bought so far
  static void SetSectionLevel(int value);
  static int Energy();
  static void SetEnergy(int value, LedgerCause cause);
  static void AddEnergy(int amount, LedgerCause cause);
  static int MopState();  // flag: the shop has a usable mop; fires OnUpdateStoreItemState
  static void SetMopState(int value);
  static int MopUsedCount();  // cleanings done with the current mop
  static void SetMopUsedCount(int value);

  // Per product type, under keys built from its key name. A value outside the catalogue is
  // refused with a log line: getters read the default, setters store nothing.
  static float GetSellingPrice(ClotheDataType type);
  static void SetSellingPrice(ClotheDataType type, float newValue);
  // Whether a selling price was ever stored, whatever its value (0 included).
  static bool IsBasePriceAlreadyAssigned(ClotheDataType type);
  static int GetStockAmount(ClotheDataType type);
  static void SetStockAmount(ClotheDataType type, int newValue);  // fires OnUpdateStockAmount
  // Energy points spent on raising the selling price (not the energy balance above).
  static int GetEnergy(ClotheDataType type);
  static void SetEnergy(ClotheDataType type, int newValue);

  // Per licence or section id: owned once its key exists.
  static void PurchaseLicense(int id);
  static bool IsLicensePurchased(int id);
  static void PurchaseSection(int id);
  static bool IsSectionPurchased(int id);

  // Counters of the current scene, not stored.
  inline static int CustomersInShop = 0;         // kept by the customers' state machines
  inline static int ThiefCstmrsTarget = 0;       // customers served after which one may turn thief
  inline static bool ThiefCstmrEnabled = false;  // a customer turned thief since the target was drawn
};

}  // namespace game
