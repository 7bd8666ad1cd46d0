/*
 * Adds up the change handed back and settles a cash sale. Two events supply the change due and the
 * bill, Cash buttons raise the returned sum, and the OK handler accepts or refuses it through
 * IsAccepted. An accepted sale is booked as two ledger entries before the panel clears its sums
 * and announces the payment.
 */
#include "game/checkout/CashPaymentUI.h"

#include "engine/core/GameObject.h"
#include "game/checkout/Money.h"
#include "game/checkout/TillFeedback.h"
#include "game/core/DB.h"
#include "game/core/events/CheckoutEvents.h"

namespace game {

namespace E = EventsManager;
using P = CashPaymentUI;

bool P::IsAccepted(float returned, float changeDue, float shopCash) {
  if (ApproximatelyEqual(returned, changeDue)) return true;
  // With 12.50 due and 30 in the shop the limit is 42.50; with 80 in the shop it is 62.50. A
  // negative balance puts the limit below the change due, which leaves only the exact sum.
  const float allowance = shopCash >= kMaxAllowance ? kMaxAllowance : shopCash;
  const float limit = RoundMoney(changeDue + allowance);
  return returned > changeDue && returned <= limit;
}

void P::OnEnable() {
  E::OnCompareValueSet.Add(this, &P::SetChangeToReturn);
  E::OnTotalBillValueSet.Add(this, &P::SetTotalBill);
}

void P::OnDisable() {
  E::OnCompareValueSet.Remove(this, &P::SetChangeToReturn);
  E::OnTotalBillValueSet.Remove(this, &P::SetTotalBill);
}

void P::Start() {
  if (resetBtn) resetBtn->onClick.AddListener([this] { ResetReturned(); });
  if (okayBtn) okayBtn->onClick.AddListener([this] { ConfirmChange(); });
}

void P::SetChangeToReturn(float value) { changeToReturn = RoundMoney(value); }
void P::SetTotalBill(float value) { totalBill = RoundMoney(value); }

void P::AddReturned(float amount) {
  returnedAmount += amount;
  E::DOFireOnReturnCashUpdate(returnedAmount);
}

void P::ResetReturned() {
  returnedAmount = 0;
  E::DOFireOnReturnCashUpdate(0);
  E::DoFireOnCashReturnedReset();
}

void P::ConfirmChange() {
  // Adding coins as floats gathers small errors, so the sum is rounded before it is judged and
  // booked.
  returnedAmount = RoundMoney(returnedAmount);
  if (!IsAccepted(returnedAmount, changeToReturn, DB::Cash())) {
    RefuseAmount();
    return;
  }
  // Taken first, so that the change comes out of what the customer handed over.
  DB::AddCash(RoundMoney(totalBill + changeToReturn), LedgerCause::SaleInCash);
  // For a bill of 37.50 paid with 50, 12.50 is due. If 15 is handed back, the entries are +50 and
  // -15, and the shop keeps 35.
  DB::AddCash(-returnedAmount, LedgerCause::ChangeHandedBack);
  gameObject().SetActive(false);
  // AddReturned keeps adding to this sum, so a leftover would count as change in the next sale.
  returnedAmount = 0;
  changeToReturn = 0;
  E::DoFireOnPaymentComplete();
}

void Cash::Start() {
  if (Cashbtn) Cashbtn->onClick.AddListener([this] { OnTap(); });
}

void Cash::OnTap() {
  if (cashPaymentUI) cashPaymentUI->AddReturned(Amount);
  E::DoFireOnCashReturned(isCash, id);
  PlaySfx(isCash ? &SFX::cashBtn_clip : &SFX::coinBtn_clip);
}

}  // namespace game
