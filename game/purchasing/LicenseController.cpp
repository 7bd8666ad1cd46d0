/*
 * Answers licence queries from its own list, while DB stays the authority on what is owned. The
 * isUnlocked flags are a cached copy, re-read at start, after a purchase and again on each query,
 * so a caller does not depend on an event having run first.
 */
#include "game/purchasing/LicenseController.h"

#include "game/core/DB.h"
#include "game/core/events/PurchasingEvents.h"

namespace game {

void LicenseController::OnEnable() {
  EventsManager::OnGetLicenseData.Add(this, &LicenseController::GetLicenseByLicenseID);
  EventsManager::OnGetAllLicenseData.Add(this, &LicenseController::GetAllLicenses);
  EventsManager::OnLicensePurchased.Add(this, &LicenseController::UpdateLicenses);
}

void LicenseController::OnDisable() {
  EventsManager::OnGetLicenseData.Remove(this, &LicenseController::GetLicenseByLicenseID);
  EventsManager::OnGetAllLicenseData.Remove(this, &LicenseController::GetAllLicenses);
  EventsManager::OnLicensePurchased.Remove(this, &LicenseController::UpdateLicenses);
}

void LicenseController::Start() { UpdateLicenses(); }

void LicenseController::Refresh(License& license) {
  license.isUnlocked = DB::IsLicensePurchased(license.licenseID);
}

void LicenseController::UpdateLicenses() {
  for (License& license : licenses) Refresh(license);
}

// With duplicate numbers the first in the list wins. The pointer leads into the licenses vector,
// so it must not be kept across a change to that list.
const License* LicenseController::GetLicenseByLicenseID(int id) {
  for (License& license : licenses)
    if (license.licenseID == id) {
      Refresh(license);
      return &license;
    }
  return nullptr;
}

// Hands out the list itself, not a copy: later refreshes show through the pointer.
const std::vector<License>* LicenseController::GetAllLicenses() {
  UpdateLicenses();
  return &licenses;
}

}  // namespace game
