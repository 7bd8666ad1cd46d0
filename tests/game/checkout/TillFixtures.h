/*
 * Records what the events hub raises while a till is being tested, so that a test can compare it
 * afterwards. Enabling the component subscribes six handlers and disabling it removes the same
 * six. Each handler turns its arguments into a string, a pair or a count, and nothing is cleared
 * between raises, so the records grow for as long as the component lives.
 */
#pragma once
// Listens to the hub for what the till tells the rest of the game.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/checkout/Money.h"
#include "game/core/EventsManager.h"

namespace till_fixtures {

class TillListener : public engine::Component {
 public:
  std::vector<std::string> messages;          // instruction lines
  std::vector<std::string> order;             // payment events in the order they came
  std::vector<std::pair<float, float>> bars;  // store-level bar moves
  int completed = 0;

  void OnEnable() override {
    namespace E = game::EventsManager;
    E::OnUpdateInstruction.Add(this, &TillListener::Message);
    E::OnPaymentComplete.Add(this, &TillListener::Completed);
    E::OnEnablePaymentUI.Add(this, &TillListener::PanelOpened);
    E::OnCompareValueSet.Add(this, &TillListener::CompareValue);
    E::OnTotalBillValueSet.Add(this, &TillListener::TotalBill);
    E::OnUpdateStoreLevelBar.Add(this, &TillListener::Bar);
  }
  // Every Add in OnEnable needs its Remove here, with the same target and method, or the hub would
  // go on calling a disabled listener.
  void OnDisable() override {
    namespace E = game::EventsManager;
    E::OnUpdateInstruction.Remove(this, &TillListener::Message);
    E::OnPaymentComplete.Remove(this, &TillListener::Completed);
    E::OnEnablePaymentUI.Remove(this, &TillListener::PanelOpened);
    E::OnCompareValueSet.Remove(this, &TillListener::CompareValue);
    E::OnTotalBillValueSet.Remove(this, &TillListener::TotalBill);
    E::OnUpdateStoreLevelBar.Remove(this, &TillListener::Bar);
  }

  // The text is copied into a string, because a view may not outlive the raise.
  void Message(std::string_view text) { messages.emplace_back(text); }
  void Completed() { ++completed; }
  void PanelOpened(game::PaymentMethod type) {
    // Any method other than Cash is recorded as card.
    order.push_back(type == game::PaymentMethod::Cash ? "open cash" : "open card");
  }
  void CompareValue(float v) { order.push_back("compare " + game::FormatMoney(v)); }
  void TotalBill(float v) { order.push_back("bill " + game::FormatMoney(v)); }
  void Bar(float from, float to) { bars.emplace_back(from, to); }
};

}  // namespace till_fixtures
