/*
 * Mirrors the stored cash, energy and store level on screen and turns button clicks into actions.
 * UpdateCashText, UpdateEnergy and UpdateStoreLevel read the DB afresh, so their events serve just
 * as signals, while the level bar's event carries the old and new fill to animate. A full bar sets
 * levelUpPending_, which holds the popup back until the animation ends or the strip is hidden. The
 * speed buttons follow the engine's time scale and not a flag of their own.
 */
#include "game/progression/TopBarCanvas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wired.h"
#include "engine/prefs/PrefsStore.h"
#include "game/checkout/Money.h"
#include "game/core/ClotheDataType.h"
#include "game/core/DB.h"
#include "game/core/GameplayCanvasManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/ProgressionEvents.h"
#include "game/core/events/StockEvents.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/services/AdsManager_new.h"
#include "game/settings/SFX.h"

namespace game {

namespace E = EventsManager;
using T = TopBarCanvas;

namespace {
void Show(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// Null when there is no gameplay manager, so callers have to check the result.
GameplayUIManager* UiManager() {
  GameplayManager* manager = E::DoFireGetGameplayManager();
  return manager ? manager->uiManager.get() : nullptr;
}
}  // namespace

void T::OnEnable() {
  E::OnUpdateCash.Add(this, &T::UpdateCashText);
  E::OnUpdateEnergy.Add(this, &T::UpdateEnergy);
  E::OnUpdateStoreLevel.Add(this, &T::UpdateStoreLevel);
  E::OnUpdateStoreLevelBar.Add(this, &T::UpdateStoreLevelBar);
  E::OnTutorialStepUpdate.Add(this, &T::DoubleSpeedBtnActiveStatus);
  WireButtons(true);
  // Changes made while the bar was hidden did not reach it.
  RefreshAll();
}

void T::OnDisable() {
  E::OnUpdateCash.Remove(this, &T::UpdateCashText);
  E::OnUpdateEnergy.Remove(this, &T::UpdateEnergy);
  E::OnUpdateStoreLevel.Remove(this, &T::UpdateStoreLevel);
  E::OnUpdateStoreLevelBar.Remove(this, &T::UpdateStoreLevelBar);
  E::OnTutorialStepUpdate.Remove(this, &T::DoubleSpeedBtnActiveStatus);
  WireButtons(false);
  // Hiding stops the bar's animation; the level-up it was heading for still shows.
  if (levelUpPending_) ShowLevelUpPopup();
}

void T::Start() {
  instance = this;
  // The presence of the key marks a game that has had its grant; its value is not looked at.
  if (!engine::Prefs().HasKey(DB::kFreeCurrencyKey)) GiveFirstRunGrant();
  RefreshAll();
}

void T::GiveFirstRunGrant() {
  DB::SetStoreLevel(kStartLevel);
  DB::PurchaseLicense(kStartLicense);
  DB::SetCash(kStartCash, LedgerCause::FirstRunGrant);
  DB::SetEnergy(kStartEnergy, LedgerCause::FirstRunGrant);
  DB::SetMopState(1);
  DB::SetMopUsedCount(0);
  E::DOFireOnSpawnItem(ClotheDataType::MensShirt1);
  // Written last, so a grant cut short before this line is made again at the next start.
  engine::Prefs().SetString(DB::kFreeCurrencyKey, "Free");
}

void T::OpenShop(int panel) {
  if (ShopCanvas* shop = ShopCanvas::Of(E::DoFireGetGameplayManager()))
    shop->ActivePanel(panel, 0);
  else
    engine::Log::Error("{}: no shop screen to open", gameObject().name);
}

// Calls must alternate between true and false: a second true would overwrite the ids that removal
// needs, leaving the first listeners attached.
void T::WireButtons(bool on) {
  const std::pair<engine::Handle<engine::Button>*, engine::ListenerId*> shopButtons[] = {
      {&cartButton, &cartListener_}, {&cashButton, &cashListener_}, {&energyButton, &energyListener_}};
  // The table holds pointers so that new ids land in the member fields.
  for (auto [button, listener] : shopButtons) {
    if (!*button) continue;
    if (!on) {
      (*button)->onClick.RemoveListener(*listener);
      *listener = 0;
      continue;
    }
    // Comparing addresses picks out the cart; the cash and energy buttons both lead to the bank.
    const int panel = button == &cartButton ? ShopCanvas::kStoreTab : ShopCanvas::kBankTab;
    *listener = (*button)->onClick.AddListener([this, panel] { OpenShop(panel); });
  }
  if (on) {
    if (speed2xBtn) speed2xListener_ = speed2xBtn->onClick.AddListener([this] { RewardVideoCall(); });
    if (speedNormalBtn)
      speedNormalListener_ =
          speedNormalBtn->onClick.AddListener([this] { DoubleSpeed(kNormalSpeed, false); });
    if (settingsBtn) settingsListener_ = settingsBtn->onClick.AddListener([this] { OpenSettings(); });
    if (leaderBoardButton)
      leaderboardListener_ = leaderBoardButton->onClick.AddListener([this] { LeaderBoardCallBack(); });
    return;
  }
  if (speed2xBtn) speed2xBtn->onClick.RemoveListener(speed2xListener_);
  if (speedNormalBtn) speedNormalBtn->onClick.RemoveListener(speedNormalListener_);
  if (settingsBtn) settingsBtn->onClick.RemoveListener(settingsListener_);
  if (leaderBoardButton) leaderBoardButton->onClick.RemoveListener(leaderboardListener_);
  speed2xListener_ = speedNormalListener_ = settingsListener_ = leaderboardListener_ = 0;
}

void T::RefreshAll() {
  // Sets the stored fill at once, without the animation.
  SetFill(DB::StrLvlBar_Amount());
  UpdateStoreLevel();
  UpdateEnergy();
  UpdateCashText();
  DoubleSpeedBtnActiveStatus();
}

std::string T::FormatToTwoDecimalPlaces(float value) { return FormatMoney(value); }

void T::UpdateCashText() {
  if (cashText) cashText->SetText(FormatToTwoDecimalPlaces(DB::Cash()));
}

void T::UpdateEnergy() {
  RETURN_IF_UNWIRED(energyText);
  const int energy = DB::Energy();
  energyText->SetText(std::to_string(energy));
  // An energy of 30 already shows the low colour, 31 the normal one.
  energyText->color = energy > kLowEnergy ? kEnergyColor : kLowEnergyColor;
}

void T::UpdateStoreLevel() {
  if (storeLevelText) storeLevelText->SetText(std::to_string(DB::StoreLevel()));
}

void T::SetFill(float amount) {
  if (storeLevelFill) storeLevelFill->SetFillAmount(amount);
}

void T::UpdateStoreLevelBar(float start, float end) {
  // StoreLevelBar resets the stored fill right after raising this event, so the flag is what
  // remembers the level-up. It is not cleared here: if another customer's update replaces the
  // animation of a full bar, the popup still follows the new one.
  if (end >= 1) levelUpPending_ = true;
  StopCoroutine(Cor_StoreLevelBar);
  Cor_StoreLevelBar = StartCoroutine(AnimateStoreLevelBar(start, end));
}

// Fills at one whole bar per second of game time.
engine::Routine T::AnimateStoreLevelBar(float start, float end) {
  // Going from 14 to 15 of 15 customers runs from about 0.933 to 1, which takes some 0.07 seconds.
  for (float value = start; value < end; value += engine::Time::deltaTime()) {
    SetFill(value);
    co_await engine::NextFrame{};
  }
  // The loop stops without showing `end`, so the exact value is set here; a full bar is then
  // emptied for the next level.
  SetFill(end);
  if (storeLevelFill && storeLevelFill->fillAmount() >= 1) SetFill(0);
  if (levelUpPending_) ShowLevelUpPopup();
}

bool T::IsSpeedRaised() { return engine::Time::timeScale() > kNormalSpeed; }

void T::DoubleSpeedBtnActiveStatus() {
  const bool raised = IsSpeedRaised();
  Show(speed2xBtn, !raised && DB::TutorialStep() > GameplayManager::kLastTutorialStep);
  Show(speedNormalBtn, raised);
}

void T::DoubleSpeed(float value, bool /*doubled*/) {
  // Must come before the button refresh, which reads the time scale to choose the button to show.
  engine::Time::SetTimeScale(value);
  DoubleSpeedBtnActiveStatus();
  PlaySfx(&SFX::addToCartClick_clip);
  E::DoFireOnDebug("Speed Adjusted");
}

void T::GiveReward2xSpeed() { DoubleSpeed(kRaisedSpeed, true); }

// The speed does not change here but once GiveReward2xSpeed is called.
void T::RewardVideoCall() { AdsManager_new::ShowRewarded(UserReward::RewardType::x2); }

void T::FreeCurrency() {
  DB::SetStoreLevel(kFreeLevel);
  DB::SetCash(kFreeCash, LedgerCause::TestGrant);
  DB::SetEnergy(kFreeEnergy, LedgerCause::TestGrant);
}

void T::OpenSettings() {
  GameplayUIManager* ui = UiManager();
  // Tested first so that no click is heard when nothing opens.
  if (!ui || !ui->settingCanvas) {
    engine::Log::Warning("The settings cannot open: the scene has no settings canvas");
    return;
  }
  ui->SettingCanvasSetActive(true);
  PlaySfx(&SFX::click_clip);
}

void T::LeaderBoardCallBack() {
  if (ActiveLeaderBoardObj) return;
  // The handle takes the new object before it is tested, so a creation that yields nothing ends in
  // the warning.
  ActiveLeaderBoardObj.Reset(engine::Instantiate(LeaderBoardObj));
  if (ActiveLeaderBoardObj) PlaySfx(&SFX::click_clip);
  else engine::Log::Warning("{}: no leaderboard to show", gameObject().name);
}

void T::ShowLevelUpPopup() {
  // Cleared even if no canvas is found below, so a level-up is not announced again later.
  levelUpPending_ = false;
  GameplayUIManager* ui = UiManager();
  if (GameplayCanvasManager* canvas = ui ? ui->genCanvas.get() : nullptr) canvas->StoreLevelUpdate();
}

}  // namespace game
