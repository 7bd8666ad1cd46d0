/*
 * Runs the cashier's working day as three states. The first waits at a start point and looks for a
 * free counter, the second walks to it, and the third scans and takes payment one step at a time.
 * The walk falls back to the search when the player takes the counter or the way is blocked. Each
 * state starts its own `check` timer on entry, which paces the searching, the destination updates
 * and the serving. The stand point found by the first state is kept on the AI for the other two.
 */
#include "game/workers/CashierStates.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/checkout/CheckoutItem.h"
#include "game/checkout/Money.h"
#include "game/checkout/PaymentItem.h"
#include "game/core/DB.h"
#include "game/core/TextTables.h"
#include "game/core/events/CheckoutEvents.h"
#include "game/customers/CustomerAI.h"
#include "game/stock/ClotheCounter.h"
#include "game/stock/ClotheData.h"
#include "game/workers/CashierManager.h"
#include "game/workers/CashierStateManager.h"
#include "game/workers/WorkerCashierAI.h"

namespace game {

namespace E = EventsManager;
using Travel = NavWalker::Travel;

namespace {

float Interval(int seconds) { return static_cast<float>(seconds); }

}  // namespace

// ---- Find counter ----

void WC_FindCounterState::Enter(CashierStateManager& m) {
  WorkerCashierAI& ai = m.Cashier();
  ai.ShowInteraction(false);
  // A waiting spot is taken only once and kept on the AI, so coming back to this state does not
  // use up another.
  if (!ai.workStartPoint && ai.cManager) ai.workStartPoint = ai.cManager->TakeWorkStartPoint("cashier");
  ai.WalkTo(ai.workStartPoint.get());
  spotReached = false;
  check.Begin(Interval(ai.lookForCounterInterval));
}

void WC_FindCounterState::Update(CashierStateManager& m) {
  WorkerCashierAI& ai = m.Cashier();
  // Being blocked ends the walk just as arriving does: the cashier waits where it stands. The flag
  // makes sure Stop is called only once.
  if (!spotReached && ai.TravelStatus() != Travel::Walking) {
    spotReached = true;
    ai.Stop();
  }
  if (!check.Due(engine::Time::deltaTime())) return;
  engine::GameObject* standPoint = nullptr;
  if (CashierManager::TryFindCounter(standPoint)) {
    ai.SetStandPoint(standPoint);
    ai.HideBubble();
    ai.ActiveGoToCounterState();
    // The state has been left by now; going on would show the occupied message over the bubble
    // just hidden.
    return;
  }
  ai.Say(Tr(kOccupied));
}

void WC_FindCounterState::Exit(CashierStateManager& m) { m.Cashier().Stop(); }

bool WC_FindCounterState::HasWork(CashierStateManager&) const {
  engine::GameObject* standPoint = nullptr;
  return CashierManager::TryFindCounter(standPoint);
}

// ---- Go to counter ----

void WC_GotoCounterState::Enter(CashierStateManager& m) {
  WorkerCashierAI& ai = m.Cashier();
  ai.WalkTo(ai.CounterStandPoint.get());
  check.Begin(Interval(ai.lookForCounterInterval));
}

void WC_GotoCounterState::Update(CashierStateManager& m) {
  WorkerCashierAI& ai = m.Cashier();
  // Only receives the result of the test. The walk itself goes to ai.CounterStandPoint, set when
  // the counter was found.
  engine::GameObject* standPoint = nullptr;
  // The player may step behind the till while the cashier is on its way.
  if (!CashierManager::TryFindCounter(standPoint)) {
    m.SwitchState(m.findCounterState);
    return;
  }
  const Travel travel = ai.TravelStatus();
  if (travel == Travel::Arrived) {
    m.SwitchState(m.startCheckout);
    return;
  }
  if (travel == Travel::Blocked) {
    engine::Log::Warning("Cashier \"{}\" cannot reach the till and looks again", m.gameObject().name);
    m.SwitchState(m.findCounterState);
    return;
  }
  // Aims at the stand point's current position again at each interval, in case it has moved since
  // the walk began.
  if (check.Due(engine::Time::deltaTime()) && ai.CounterStandPoint)
    ai.UpdateDestination(ai.CounterStandPoint->transform().position());
}

void WC_GotoCounterState::Exit(CashierStateManager& m) { m.Cashier().Stop(); }

// ---- Start checkout ----

void WC_StartCheckout::Enter(CashierStateManager& m) {
  WorkerCashierAI& ai = m.Cashier();
  // Fetched anew on each entry. If there is none, the handle stays empty, and Update and HasWork
  // then do nothing.
  counter.Reset(E::DoFireGetCheckoutItem());
  check.Begin(Interval(ai.checkOutInterval));
  if (!counter) {
    engine::Log::Warning("Cashier \"{}\" finds no counter to work", m.gameObject().name);
    return;
  }
  // The spot behind the counter faces the till.
  if (ai.CounterStandPoint) ai.transform().SetRotation(ai.CounterStandPoint->transform().rotation());
  counter->CashierOnCounter();
}

void WC_StartCheckout::Update(CashierStateManager& m) {
  if (!counter || !check.Due(engine::Time::deltaTime())) return;
  // One due check does one step, either a scan or the payment. A customer with 3 products, each
  // removed by its scan, takes four steps.
  if (counter->customerSet) ServeStep(m);
  // Follows the queue and not customerSet, so the working pose holds between two customers as long
  // as somebody is waiting.
  if (m.AI->anim) m.AI->anim->SetBool(WorkerAI::kWorking, !counter->waitingCustomers.empty());
}

bool WC_StartCheckout::HasWork(CashierStateManager&) const { return counter && counter->customerSet; }

void WC_StartCheckout::ServeStep(CashierStateManager& m) {
  CustomerAI* head = counter->Head();
  if (!head) return;
  m.MarkProgress();
  auto& products = head->shoppedProducts;
  // Entries without a live garment cannot be scanned; left in the list, they would be dereferenced
  // below or keep it from ever becoming empty, and the payment would not be reached.
  std::erase_if(products, [](const engine::Handle<ClotheData>& p) { return !p || !p->clothe; });
  if (!products.empty()) {
    // A copy and not a reference, because the scan may erase the entry from the list. The type is
    // copied before the scan for the same reason.
    const engine::Handle<ClotheData> product = products.back();
    const ClotheDataType type = product->ClotheDataType;
    // The scan gives a type without a price its first one, and bills it.
    counter->ScanProduct(*product->clothe);
    // A product counts as sold only if the scan took it off the list; otherwise nothing is billed
    // and the next step tries it again. The price is read after the scan, so a first price set
    // there is included: a bill of 10 and a price of 4.5 give 14.5.
    if (std::find(products.begin(), products.end(), product) == products.end())
      totalBill = RoundMoney(totalBill + DB::GetSellingPrice(type));
    return;
  }
  // Reached only when the list is empty. The payment items are made unusable before the cashier
  // books the money.
  for (const auto& item : head->paymentItems)
    if (PaymentItem* payment = item ? item->GetComponent<PaymentItem>() : nullptr) payment->SetInteractable(false);
  DB::AddCash(totalBill, LedgerCause::SaleByCashier);
  // The sum runs across steps, so it must be cleared here: after a bill of 12, a next customer
  // with 5 would otherwise be booked at 17.
  totalBill = 0;
  E::DoFireOnCashierPaymentComplete();
  head->DisablePayements();
  if (head->anim) head->anim->SetBool(CustomerAI::kPaying, false);
  // Comes last, because the lines above still work on the customer at the head of the queue.
  counter->NextCustomer();
}

}  // namespace game
