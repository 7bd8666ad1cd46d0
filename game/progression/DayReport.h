#pragma once
// The day in figures, heard from the events the entrance, the till and the ledger raise:
// customers served and turned away, items sold, takings by card and in cash, money spent, the
// profit and the best-selling product. When the day ends the day-end panel shows them.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/ClotheDataType.h"
#include "game/core/Enums.h"
#include "game/core/Ledger.h"

namespace game {

struct DayFigures {
  int served = 0;
  int turnedAway = 0;
  int itemsSold = 0;
  float byCard = 0;
  float inCash = 0;
  float byCashier = 0;  // bills a hired cashier booked
  float spent = 0;  // cash paid for the shop: orders, licences, sections, services, salaries, tools
  ClotheDataType bestSeller = ClotheDataType::None;  // most items sold; the lower number on a tie
  std::array<int, kProductTypeCount> soldByType{};

  float Takings() const { return byCard + inCash + byCashier; }
  float Profit() const { return Takings() - spent; }
};

class DayReport : public engine::Component {
 public:
  static constexpr size_t kLines = 7;

  // The day-end panel's lines, one a figure: served, turned away, items sold, takings, spent,
  // profit, best seller.
  std::array<engine::Handle<engine::Text>, kLines> lines;

  void OnEnable() override;
  void OnDisable() override;

  const DayFigures& figures() const { return figures_; }
  // The figures as the day-end panel shows them, one a line.
  static std::array<std::string, kLines> Describe(const DayFigures& figures);

 private:
  void Refused(EntranceRefusal) { ++figures_.turnedAway; }
  void Scanned(float price) { bill_ += price; }
  void ScannedType(ClotheDataType type);
  void PaymentTaken(PaymentMethod method) { method_ = method; }
  void PaymentComplete();
  void CashierPaymentComplete() { Sold(figures_.byCashier); }
  // The customer being served has paid its bill, counted into `takings`.
  void Sold(float& takings);
  void Booked(LedgerCause cause, float cash, int energy);
  void DayEnded();
  void Show();
  void Relabel();  // the figures again, in the language just chosen

  DayFigures figures_;
  std::array<int, kProductTypeCount> inBag_{};  // scanned for the customer being served
  int itemsInBag_ = 0;
  float bill_ = 0;
  PaymentMethod method_ = PaymentMethod::Card;
  bool dayEnded_ = false;
};

}  // namespace game
