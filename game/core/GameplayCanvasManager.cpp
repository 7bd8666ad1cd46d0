/*
 * Hub events arrive here as method calls, and most of them end in Show, which switches one wired
 * object on or off. Button taps go the other way: Start hooks them up, and they raise
 * stand-placing events or run this component's own day-end and level-popup steps. The day closes
 * in two stages: EndDayBtnEnable offers the button, then EndDay saves, flushes and schedules the
 * reload.
 */
#include "game/core/GameplayCanvasManager.h"

#include <string>

#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/core/DB.h"
#include "game/core/GameplayManager.h"
#include "game/settings/SFX.h"
#include "game/core/events/CheckoutEvents.h"
#include "game/core/events/CustomerEvents.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/StockEvents.h"

namespace game {

namespace E = EventsManager;
using M = GameplayCanvasManager;

// Every Add needs its Remove in OnDisable with the same event and method, or a disabled component
// would go on receiving that event.
void M::OnEnable() {
  E::OnCheckoutCounterBtn.Add(this, &M::EnableCheckoutBtn);
  E::OnEnablePaymentUI.Add(this, &M::EnablePaymentUI);
  E::OnStoragePlaceInteract.Add(this, &M::UpdateStorageRotationBtns);
  E::UpdatePlaceStorageUI.Add(this, &M::UpdatePlaceStorageBtn);
  E::OnThiefUpdate.Add(this, &M::ThiefUpdate);
  E::OnDayEnd.Add(this, &M::EndDayBtnEnable);
}

void M::OnDisable() {
  E::OnCheckoutCounterBtn.Remove(this, &M::EnableCheckoutBtn);
  E::OnEnablePaymentUI.Remove(this, &M::EnablePaymentUI);
  E::OnStoragePlaceInteract.Remove(this, &M::UpdateStorageRotationBtns);
  E::UpdatePlaceStorageUI.Remove(this, &M::UpdatePlaceStorageBtn);
  E::OnThiefUpdate.Remove(this, &M::ThiefUpdate);
  E::OnDayEnd.Remove(this, &M::EndDayBtnEnable);
}

// An unwired handle or an object without a Button is skipped, so the remaining buttons still get
// their actions.
template <class F>
void M::OnTap(const ObjectHandle& button, F action) {
  if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->onClick.AddListener(action);
}

// The listeners are added here, not in OnEnable, because nothing removes them: adding them on each
// enable would make one tap act several times.
void M::Start() {
  OnTap(rotateLeft, [] { E::DoFireOnStorageRotated(false); });
  OnTap(rotateRight, [] { E::DoFireOnStorageRotated(true); });
  OnTap(placeStorageBtn, [] { E::DoFireOnStoragePlaced(); });
  OnTap(okBtn, [this] { EndDayPanelDisable(); });
  OnTap(dayEndBtn, [this] { EndDay(); });
  OnTap(storeLevelContBtn, [this] { OnStoreLevelContBtnTapped(); });
}

void M::Show(const ObjectHandle& object, bool visible) {
  if (object) object->SetActive(visible);
}

void M::EnableCheckoutBtn(bool enable) { Show(leaveCounterBtn, enable); }

// Opens one panel and closes neither: each payment panel closes itself.
void M::EnablePaymentUI(PaymentMethod type) {
  // Any method other than Cash opens the card panel.
  Show(type == PaymentMethod::Cash ? cashPaymentUI : cardPaymentUI, true);
}

void M::UpdateStorageRotationBtns(bool enable) {
  Show(rotateLeft, enable);
  Show(rotateRight, enable);
}

void M::UpdatePlaceStorageBtn(bool enable) { Show(placeStorageBtn, enable); }

void M::ThiefUpdate(bool enable) { Show(thiefAlarmPanel, enable); }

void M::EndDayBtnEnable() {
  Show(dayEndPanel, true);
  Show(dayEndBtn, true);
}

// Leaves dayEndBtn's own active flag alone; EndDay is what clears it.
void M::EndDayPanelDisable() {
  Show(dayEndPanel, false);
  PlaySfx(&SFX::click_clip);
}

void M::EndDay() {
  // Hiding the button first makes a second end of the same day impossible.
  Show(dayEndBtn, false);
  Show(nextDayLoadingPanel, true);
  // Saving comes before the flush, so that what the handlers write during this call is part of the
  // commit.
  E::DOFireOnSaveGame();
  if (DB::FirstDay() == 0) DB::SetFirstDay(1);
  // The day's records and the first-day flag reach the disk as one commit.
  engine::Prefs().Flush();
  // The manager is looked up when the delay ends, not captured now; if none answers by then, no
  // reload happens.
  Invoke(kReloadDelay, [] {
    if (GameplayManager* manager = E::DoFireGetGameplayManager()) manager->ReloadScene();
  });
}

void M::StoreLevelUpdate() {
  if (storeLevelText) storeLevelText->SetText(std::to_string(DB::StoreLevel()));
  Show(storeLevelPopup, true);
}

void M::OnStoreLevelContBtnTapped() { Show(storeLevelPopup, false); }

}  // namespace game
