/*
 * Keeps a running tally of the day from events. Scans fill a bill and a bag for the current sale,
 * a completed payment moves both into the day's figures through Sold, and spending arrives
 * separately through Booked. The panel is not written until DayEnded sets its flag; from then on
 * later sales, spending and language changes redraw it. The payment method must arrive before
 * PaymentComplete, since method_ keeps its last value.
 */
#include "game/progression/DayReport.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/checkout/Money.h"
#include "game/core/DB.h"
#include "game/core/EventManager.h"
#include "game/core/EventsManager.h"
#include "game/core/TextTables.h"

namespace game {

using D = DayReport;
namespace E = EventsManager;

void D::OnEnable() {
  E::OnCustomerRefused.Add(this, &D::Refused);
  E::OnProductScanned.Add(this, &D::Scanned);
  E::OnProductTypeScanned.Add(this, &D::ScannedType);
  E::OnPaymentRecieved.Add(this, &D::PaymentTaken);
  E::OnPaymentComplete.Add(this, &D::PaymentComplete);
  E::OnCashierPaymentComplete.Add(this, &D::CashierPaymentComplete);
  E::OnLedgerBooked.Add(this, &D::Booked);
  E::OnDayEnd.Add(this, &D::DayEnded);
  EventManager::UpdateText.Add(this, &D::Relabel);
}

void D::Relabel() {
  if (dayEnded_) Show();
}

void D::OnDisable() {
  E::OnCustomerRefused.Remove(this, &D::Refused);
  E::OnProductScanned.Remove(this, &D::Scanned);
  E::OnProductTypeScanned.Remove(this, &D::ScannedType);
  E::OnPaymentRecieved.Remove(this, &D::PaymentTaken);
  E::OnPaymentComplete.Remove(this, &D::PaymentComplete);
  E::OnCashierPaymentComplete.Remove(this, &D::CashierPaymentComplete);
  E::OnLedgerBooked.Remove(this, &D::Booked);
  E::OnDayEnd.Remove(this, &D::DayEnded);
  EventManager::UpdateText.Remove(this, &D::Relabel);
}

void D::ScannedType(ClotheDataType type) {
  // The type is used as an index into inBag_, so an invalid one has to be dropped here.
  if (!IsValid(type)) return;
  ++inBag_[static_cast<size_t>(type)];
  ++itemsInBag_;
}

// A sale counts once it is paid: what was scanned for it, at what it was billed.
void D::PaymentComplete() { Sold(method_ == PaymentMethod::Cash ? figures_.inCash : figures_.byCard); }

// `takings` refers to one of the three totals in figures_, chosen by the caller, so the bill lands
// in the right one. The bag and the bill are emptied afterwards, or the next sale would count them
// again.
void D::Sold(float& takings) {
  ++figures_.served;
  takings += bill_;
  figures_.itemsSold += itemsInBag_;
  auto& sold = figures_.soldByType;
  for (size_t type = 0; type < inBag_.size(); ++type) sold[type] += inBag_[type];
  // max_element returns the first of equal counts: with 3 sold of types 2 and 5, type 2 wins.
  // While no typed item has been sold, bestSeller is left as it was.
  const auto best = std::max_element(sold.begin(), sold.end());
  if (*best > 0) figures_.bestSeller = static_cast<ClotheDataType>(best - sold.begin());
  inBag_.fill(0);
  itemsInBag_ = 0;
  bill_ = 0;
  if (dayEnded_) Show();
}

void D::Booked(LedgerCause cause, float cash, int) {
  // Spending arrives as negative cash, so subtracting -20 below raises `spent` by 20; zero and
  // positive amounts are skipped.
  if (!IsSpending(cause) || cash >= 0) return;
  figures_.spent -= cash;
  if (dayEnded_) Show();
}

// Customers still inside finish their visits: the panel keeps up with them.
void D::DayEnded() {
  dayEnded_ = true;
  Show();
}

void D::Show() {
  const auto text = Describe(figures_);
  for (size_t i = 0; i < kLines; ++i)
    if (lines[i]) lines[i]->SetText(text[i]);
}

std::array<std::string, D::kLines> D::Describe(const DayFigures& f) {
  const std::string_view best = f.bestSeller == ClotheDataType::None ? Tr("none") : ProductName(f.bestSeller);
  // The order must match that of the panel's `lines`, as Show pairs the two by index.
  return {TrFormat("Customers served: {0}", f.served),
          TrFormat("Turned away: {0}", f.turnedAway),
          TrFormat("Items sold: {0}", f.itemsSold),
          f.byCashier > 0 ? TrFormat("Takings: {0} (card {1}, cash {2}, cashier {3})", FormatMoney(f.Takings()),
                                     FormatMoney(f.byCard), FormatMoney(f.inCash), FormatMoney(f.byCashier))
                          : TrFormat("Takings: {0} (card {1}, cash {2})", FormatMoney(f.Takings()),
                                     FormatMoney(f.byCard), FormatMoney(f.inCash)),
          TrFormat("Spent: {0}", FormatMoney(f.spent)),
          TrFormat("Profit: {0}", FormatMoney(f.Profit())),
          TrFormat("Best seller: {0}", best)};
}

}  // namespace game
