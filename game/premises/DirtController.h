#pragma once
// The day's dirt: the shop's patches stay hidden until the day's served customers reach a
// threshold (10 on the first day, 10 to 14 after it), then all show at once. The floor-cleaning
// service removes every patch, and none comes back that day.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

class DirtController : public engine::Component {
 public:
  static constexpr int kFirstDayThreshold = 10;

  std::vector<engine::Handle<engine::GameObject>> dirtList;  // the patches, hidden at first
  engine::Vec2 minMaxRange{10, 15};
  int customerThreshold = kFirstDayThreshold;
  bool cleanedForTheDay = false;
  int patchesShown = 0;  // today's, for the day's tally

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // On OnUpdateTotalCustomers.
  void UpdateTotalCustomers();
  // Answers IsThereAnyTrashDirt: whether a patch is on the floor.
  bool IsThereAnyTrashDirt() const;
  // On OnRemoveAllDirt: every patch goes now (one being swept finishes its sweep) and the
  // threshold no longer brings any back today.
  void RemoveAllDirt();
};

}  // namespace game
