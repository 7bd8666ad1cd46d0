/*
 * Brings hidden patches onto the floor together once the customer count reaches a threshold set in
 * Start, tells callers whether one is showing, and clears them on request. All three jobs are
 * reached through events, which are hooked up only while the component is enabled. Clearing sets
 * cleanedForTheDay, which UpdateTotalCustomers tests first, so later counts bring nothing back.
 */
#include "game/premises/DirtController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/DB.h"
#include "game/core/events/CustomerEvents.h"
#include "game/core/events/PremisesEvents.h"
#include "game/premises/Dirt.h"

namespace game {

namespace E = EventsManager;
using C = DirtController;

void C::OnEnable() {
  E::OnUpdateTotalCustomers.Add(this, &C::UpdateTotalCustomers);
  E::IsThereAnyTrashDirt.Add(this, &C::IsThereAnyTrashDirt);
  E::OnRemoveAllDirt.Add(this, &C::RemoveAllDirt);
}

void C::OnDisable() {
  E::OnUpdateTotalCustomers.Remove(this, &C::UpdateTotalCustomers);
  E::IsThereAnyTrashDirt.Remove(this, &C::IsThereAnyTrashDirt);
  E::OnRemoveAllDirt.Remove(this, &C::RemoveAllDirt);
}

void C::Start() {
  // The upper bound is left out of the draw, which is how the default 10 and 15 give at most 14.
  customerThreshold = DB::FirstDay() == 0 ? kFirstDayThreshold
                                          : engine::Random::Range(static_cast<int>(minMaxRange.x),
                                                                  static_cast<int>(minMaxRange.y));
}

void C::UpdateTotalCustomers() {
  // The count has to equal the threshold: with a threshold of 12, both 11 and 13 return here.
  if (cleanedForTheDay || DB::TotalCustomers() != customerThreshold) return;
  for (const auto& patch : dirtList)
    if (patch && !patch->activeSelf()) {
      patch->SetActive(true);
      ++patchesShown;
    }
}

bool C::IsThereAnyTrashDirt() const {
  for (const auto& patch : dirtList)
    if (patch && patch->activeInHierarchy()) return true;
  return false;
}

void C::RemoveAllDirt() {
  cleanedForTheDay = true;
  for (const auto& patch : dirtList) {
    if (!patch) continue;
    const auto* dirt = patch->GetComponent<Dirt>();
    if (dirt && dirt->IsBeingCleaned()) continue;
    engine::Destroy(patch.get());
  }
}

}  // namespace game
