/*
 * Decides whether a garment fits a mannequin spot through a chain of checks where the first match
 * wins: gender, same wear type, then a full dress on an upper spot. Later checks rely on the
 * earlier ones having returned. The other rack is consulted only where a dress and a lower garment
 * could meet.
 */
#include "game/player/MannequinRule.h"

#include <fmt/format.h>

#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/MannequinSpot.h"
#include "game/stock/Storage.h"

namespace game {

namespace {

// Null stands for both an index past the end and an unset rack; callers treat either as nothing
// worn there.
const HangerContainer* Rack(const Storage& stand, size_t index) {
  return index < stand.HangerContainers.size() ? stand.HangerContainers[index].get() : nullptr;
}

MannequinVerdict Allow() { return {}; }
MannequinVerdict Refuse(std::string message = {}) { return {true, std::move(message)}; }

}  // namespace

MannequinVerdict MannequinSpotIsNotAvailable(const Storage& mannequin, const ClotheData& clothe,
                                             const HangerContainer& spot) {
  const MannequinSpot* place = spot.mannequin.get();
  if (!place) return Allow();
  const Gender g = clothe.genderType;
  const ClotheWearType w = clothe.wearType;
  const ClotheWearType s = place->wearType;
  using enum ClotheWearType;

  if (place->genderType != g)
    return Refuse(g == Gender::Male ? "Place on a male mannequin" : "Place on a female mannequin");
  if (w == s && s != Bottom) return Allow();
  if (w == s) {
    const HangerContainer* upper = Rack(mannequin, 0);
    if (!upper || upper->IsRackEmpty()) return Allow();
    const auto worn = upper->GetItemsAsList();
    if (!worn.empty() && worn.back()->wearType == Full) return Refuse("Cannot Place with Full Dress");
    return Allow();
  }
  // The types differ from here on, so a dress on a spot other than Bottom is the one case that
  // passes.
  if (w != Full || s == Bottom) return Refuse("Cannot Place here!");
  if (spot.IsRackFull()) return Refuse();
  if (!spot.IsRackEmpty()) return Allow();
  const HangerContainer* lower = Rack(mannequin, 1);
  if (lower && lower->IsRackFull()) return Refuse("Cannot Place with bottom clothe");
  return Allow();
}

}  // namespace game
