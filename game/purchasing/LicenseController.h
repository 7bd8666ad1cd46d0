#pragma once
// Holds the shop's licence list and answers the hub's licence queries while enabled.
#include <vector>

#include "engine/core/Component.h"
#include "game/purchasing/License.h"

namespace game {

class LicenseController : public engine::Component {
 public:
  std::vector<License> licenses;  // in display order

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // The licence with that number, its ownership refreshed first; null when there is none.
  const License* GetLicenseByLicenseID(int id);
  // Every licence, ownership refreshed (a licence can be granted without a purchase event).
  const std::vector<License>* GetAllLicenses();
  // Re-reads every licence's ownership from the game state.
  void UpdateLicenses();

 private:
  static void Refresh(License& license);
};

}  // namespace game
