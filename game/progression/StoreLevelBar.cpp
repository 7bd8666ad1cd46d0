#include "game/progression/StoreLevelBar.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/DB.h"
#include "game/core/events/ProgressionEvents.h"

namespace game {

void StoreLevelBar::AdvanceStoreLevelBar() {
  const float old = DB::StrLvlBar_Amount();
  const int served = DB::SLB_CstmrsAmount() + 1;
  // A damaged stored target of 0 or less must not divide by zero: it counts as one customer.
  const int target = std::max(DB::SLB_CstmrsTarget(), 1);
  DB::SetSLB_CstmrsAmount(served);
  DB::SetStrLvlBar_Amount(static_cast<float>(served) / static_cast<float>(target));
  EventsManager::DOFireOnUpdateStoreLevelBar(old, DB::StrLvlBar_Amount());
  if (served < target) return;
  DB::SetSLB_CstmrsAmount(0);
  DB::SetSLB_CstmrsTarget(kNextTargets[engine::Random::Range(0, 2)]);
  DB::SetStrLvlBar_Amount(0);
  DB::SetStoreLevel(DB::StoreLevel() + 1);
}

}  // namespace game
