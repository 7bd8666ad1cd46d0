#pragma once
// Money and goods never part: when cash or stock changes hands (a sale, a purchase, stock put
// into the store room), the whole shop is saved at the end of that frame, so the new balance
// and the shop it paid for reach the disk in one commit. At most one save a frame.
#include "engine/core/Component.h"

namespace game {

class TradeSaving : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Changed() { pending_ = true; }

  bool pending_ = false;
};

}  // namespace game
