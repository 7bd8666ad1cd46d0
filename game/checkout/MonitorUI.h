#pragma once
// The till's monitor: the running bill, and for a cash sale the sum received, the change due and
// the change given so far (green once it would be accepted). It opens the payment panels when the
// player takes the customer's card or cash, and closes the sale once the payment is complete.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/WorldText.h"
#include "game/core/Enums.h"

namespace game {

class MonitorUI : public engine::Component {
 public:
  static constexpr int kMaxPaidMultiple = 5;  // a cash customer pays up to five times the bill
  static constexpr engine::Color kAcceptedColor = engine::Color::Hex(0x43A047);
  static constexpr engine::Color kRefusedColor = engine::Color::Hex(0xE53935);

  engine::Handle<engine::GameObject> totalPanel;
  engine::Handle<engine::WorldText> totalBillText;
  float totalBill = 0;
  engine::Handle<engine::GameObject> cashPanel;
  engine::Handle<engine::WorldText> recievedText, ChangeText, ReturnedText;
  float recieved = 0, change = 0, returned = 0;
  engine::Handle<engine::GameObject> cardPanel;

  void OnEnable() override;
  void OnDisable() override;

  void AddToBill(float price);                // on OnProductScanned
  void OpenPaymentPanel(PaymentMethod type);  // on OnPaymentRecieved
  void UpdateReturned(float value);           // on OnReturnCashUpdate
  void ResetMonitor();                        // on OnPaymentComplete
  void ResetMonitorOnCashier();               // on OnCashierPaymentComplete

 private:
  void ShowBill();
  void ShowReturned(bool accepted);
};

}  // namespace game
