#pragma once
// The store-level progression: every served customer fills the bar by one; a full bar raises the
// store level and draws the next target.
namespace game {

struct StoreLevelBar {
  StoreLevelBar() = delete;
  static constexpr int kNextTargets[2] = {15, 25};  // drawn with equal chance at each level-up

  // Counts one served customer, raises OnUpdateStoreLevelBar(old fill, new fill) and levels up
  // when the target is reached (the new fill is then 1 or more).
  static void AdvanceStoreLevelBar();
};

}  // namespace game
