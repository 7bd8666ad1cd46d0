/*
 * Keeps the till's running sale in step with the checkout events, which it subscribes to in
 * OnEnable and drops in OnDisable. Scans add to the bill, taking the payment settles the amounts
 * and opens the matching panel, and updates of the returned cash recolour its label. Both ways of
 * completing a sale end in the same clearing step, which also advances the store-level bar.
 */
#include "game/checkout/MonitorUI.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/checkout/CashPaymentUI.h"
#include "game/checkout/Money.h"
#include "game/checkout/TillFeedback.h"
#include "game/core/DB.h"
#include "game/core/events/CheckoutEvents.h"
#include "game/progression/StoreLevelBar.h"

namespace game {

namespace E = EventsManager;
using M = MonitorUI;

namespace {
// An unassigned handle is skipped, so a monitor lacking this object still carries the sale
// through.
void Show(const engine::Handle<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}
void Write(const engine::Handle<engine::WorldText>& label, float amount) {
  if (label) label->SetText(FormatMoney(amount));
}
}  // namespace

void M::OnEnable() {
  E::OnProductScanned.Add(this, &M::AddToBill);
  E::OnPaymentRecieved.Add(this, &M::OpenPaymentPanel);
  E::OnReturnCashUpdate.Add(this, &M::UpdateReturned);
  E::OnPaymentComplete.Add(this, &M::ResetMonitor);
  E::OnCashierPaymentComplete.Add(this, &M::ResetMonitorOnCashier);
}

void M::OnDisable() {
  E::OnProductScanned.Remove(this, &M::AddToBill);
  E::OnPaymentRecieved.Remove(this, &M::OpenPaymentPanel);
  E::OnReturnCashUpdate.Remove(this, &M::UpdateReturned);
  E::OnPaymentComplete.Remove(this, &M::ResetMonitor);
  E::OnCashierPaymentComplete.Remove(this, &M::ResetMonitorOnCashier);
}

void M::ShowBill() { Write(totalBillText, totalBill); }

void M::ShowReturned(bool accepted) {
  Write(ReturnedText, returned);
  if (ReturnedText) ReturnedText->color = accepted ? kAcceptedColor : kRefusedColor;
}

void M::AddToBill(float price) {
  // Rounding after each addition keeps float error from building up over a long bill.
  totalBill = RoundMoney(totalBill + price);
  ShowBill();
}

void M::OpenPaymentPanel(PaymentMethod type) {
  if (type == PaymentMethod::Cash) {
    // For a bill of 12.40 and k = 2, the product 24.80 is raised to 25 and the change is 12.60.
    const int k = engine::Random::Range(1, kMaxPaidMultiple + 1);
    // Rounded first so that float noise in the product cannot add a whole unit.
    recieved = std::ceil(RoundMoney(totalBill * static_cast<float>(k)));
    change = RoundMoney(recieved - totalBill);
    Write(recievedText, recieved);
    Write(ChangeText, change);
    // Judges the unchanged returned sum again, because its colour also depends on the change just
    // computed.
    UpdateReturned(returned);
    Show(cashPanel, true);
    // The panel is shown, and so listening, before it is sent its values.
    E::DOFireOnEnablePaymentUI(PaymentMethod::Cash);
    E::DOFireOnCompareValueSet(change);
    E::DOFireOnTotalBillValueSet(totalBill);
  } else {
    Show(cardPanel, true);
    E::DOFireOnEnablePaymentUI(PaymentMethod::Card);
    // The compare value is the whole bill for a card, but the change for cash.
    E::DOFireOnCompareValueSet(totalBill);
  }
}

void M::UpdateReturned(float value) {
  returned = RoundMoney(value);
  // The till's cash is read at this moment; a later change of the balance does not recolour the
  // label by itself.
  ShowReturned(CashPaymentUI::IsAccepted(returned, change, DB::Cash()));
}

void M::ResetMonitor() {
  Show(cashPanel, false);
  Show(cardPanel, false);
  ResetMonitorOnCashier();
  PlaySfx(&SFX::paymentDone_clip);
}

void M::ResetMonitorOnCashier() {
  returned = 0;
  ShowReturned(false);
  totalBill = 0;
  ShowBill();
  StoreLevelBar::AdvanceStoreLevelBar();
}

}  // namespace game
