#pragma once
// The card pad: the player types the bill's amount and confirms. An amount up to the bill is
// accepted and credited (less than the bill earns only what was typed); more, or anything that
// is not a number (a blank pad too), is refused with a message and the panel stays open.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class CardPaymentUI : public engine::Component {
 public:
  engine::Handle<engine::Button> OkayBtn, RemoveBtn;
  engine::Handle<engine::Text> totalText;
  std::string requiredValue;       // the bill, "{0:F2}"
  std::string currentValue;  // what the player typed

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // On OnCompareValueSet: the bill to compare with.
  void SetRequiredValue(float value);
  // A key: appends a digit or the point (a second point is ignored).
  void AddValue(std::string_view toAdd);
  // The remove key: the last typed character goes.
  void RemoveValue();
  // The OK key.
  void ConfirmPayment();

 private:
  void ShowCurrent();
};

// One key of the pad.
class Number : public engine::Component {
 public:
  engine::Handle<CardPaymentUI> cardPaymentUI;
  std::string toAdd;  // a digit or "."
  engine::Handle<engine::Button> numberBtn;

  void Start() override;
  void OnTap();
};

}  // namespace game
