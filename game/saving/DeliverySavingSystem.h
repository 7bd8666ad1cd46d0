#pragma once
// The deliveries on their way, in queue order, as the delivery queue answers the hub (their
// remaining time is not kept: each starts again with a fresh timer). Written with the rest of
// the shop, so in the frame of the purchase that queued them: a paid order is never lost.
#include <string>

#include "game/saving/SaveRecords.h"
#include "game/saving/SavingSystem.h"

namespace game {

class DeliverySavingSystem : public SavingSystem {
 public:
  static constexpr std::string_view kKey = "DeliveryData";

  std::string PREF_KEY{kKey};

  void Start() override;

  void SaveDeliveries();
  void LoadDeliveries();

 protected:
  void SaveRecords() override { SaveDeliveries(); }

 private:
  DeliveryData record_;
  std::string buffer_;
};

}  // namespace game
