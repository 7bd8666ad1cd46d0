#pragma once
// The change panel: the customer paid a rounded-up sum and the player hands back the change with
// note and coin buttons. Too little is refused; exact change earns the whole bill; up to 50 of
// excess (never more than the shop holds) is accepted and comes off the takings.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game {

class CashPaymentUI : public engine::Component {
 public:
  static constexpr float kMaxAllowance = 50;  // excess change accepted when the shop can pay it

  engine::Handle<engine::Button> resetBtn, okayBtn;
  float returnedAmount = 0;  // change given so far
  float changeToReturn = 0;  // change due
  float totalBill = 0;

  // Whether the change given is accepted for the change due with the shop's cash as it is.
  static bool IsAccepted(float returned, float changeDue, float shopCash);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void SetChangeToReturn(float value);  // on OnCompareValueSet
  void SetTotalBill(float value);       // on OnTotalBillValueSet
  // A note or coin handed back.
  void AddReturned(float amount);
  // The reset key: take every note and coin back.
  void ResetReturned();
  // The OK key.
  void ConfirmChange();
};

// One note or coin button of the change panel.
class Cash : public engine::Component {
 public:
  engine::Handle<engine::Button> Cashbtn;
  float Amount = 0;
  int id = 0;          // its picture on the tray
  bool isCash = true;  // a note; false for a coin
  engine::Handle<CashPaymentUI> cashPaymentUI;

  void Start() override;
  void OnTap();
};

}  // namespace game
