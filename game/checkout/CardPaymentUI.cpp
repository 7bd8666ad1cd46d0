/*
 * Checks an amount typed on a pad against the bill and books it as a card sale. Number components
 * append their text to the pad's string, and the OK handler parses that string and the stored
 * bill, then either refuses or credits what was typed. The bill arrives through OnCompareValueSet,
 * which is heard only between OnEnable and OnDisable, so the panel has to be enabled before that
 * event fires.
 */
#include "game/checkout/CardPaymentUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/checkout/Money.h"
#include "game/checkout/TillFeedback.h"
#include "game/core/DB.h"
#include "game/core/events/CheckoutEvents.h"

namespace game {

namespace E = EventsManager;

void CardPaymentUI::OnEnable() {
  // Every sale starts from a blank pad: a hidden leftover would let a blank OK pass.
  currentValue.clear();
  ShowCurrent();
  E::OnCompareValueSet.Add(this, &CardPaymentUI::SetRequiredValue);
}

void CardPaymentUI::OnDisable() { E::OnCompareValueSet.Remove(this, &CardPaymentUI::SetRequiredValue); }

void CardPaymentUI::Start() {
  if (OkayBtn) OkayBtn->onClick.AddListener([this] { ConfirmPayment(); });
  if (RemoveBtn) RemoveBtn->onClick.AddListener([this] { RemoveValue(); });
}

void CardPaymentUI::SetRequiredValue(float value) {
  requiredValue = FormatMoney(value);
  // The keys type a point, so a bill formatted with a decimal comma is brought to the same form:
  // "12,50" becomes "12.50".
  std::replace(requiredValue.begin(), requiredValue.end(), ',', '.');
}

void CardPaymentUI::AddValue(std::string_view toAdd) {
  // With "1.5" on the pad another "." is dropped, because two points would not make a number.
  if (toAdd == "." && currentValue.find('.') != std::string::npos) return;
  currentValue += toAdd;
  ShowCurrent();
}

void CardPaymentUI::RemoveValue() {
  if (!currentValue.empty()) currentValue.pop_back();
  ShowCurrent();
}

void CardPaymentUI::ShowCurrent() {
  if (totalText) totalText->SetText(currentValue);
}

void CardPaymentUI::ConfirmPayment() {
  float typed = 0, required = 0;
  // A negative amount (a key set up wrongly) would take money from the shop.
  if (!ParseAmount(currentValue, typed) || !ParseAmount(requiredValue, required) || typed > required ||
      typed < 0) {
    RefuseAmount();
    return;
  }
  gameObject().SetActive(false);
  currentValue.clear();
  requiredValue.clear();
  ShowCurrent();
  // The parsed value is used because the pad is already blank. For a bill of 20.00 and 15 typed,
  // 15 is credited.
  DB::AddCash(RoundMoney(typed), LedgerCause::SaleByCard);
  E::DoFireOnPaymentComplete();
}

void Number::Start() {
  if (numberBtn) numberBtn->onClick.AddListener([this] { OnTap(); });
}

void Number::OnTap() {
  if (cardPaymentUI) cardPaymentUI->AddValue(toAdd);
  PlaySfx(&SFX::cardBtn_clip);
}

}  // namespace game
