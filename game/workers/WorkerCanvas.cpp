/*
 * Runs the hiring card, from a drawn offer to the player's answer. Start connects the controls,
 * SetData fills and shows the card, and each salary change goes through SetSalary, which keeps
 * number, slider, labels and energy cost in step. Both answers work only on an open card and hide
 * it before firing their event, which WorkersManager listens to.
 */
#include "game/workers/WorkerCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/DB.h"
#include "game/core/events/WorkerEvents.h"
#include "game/core/LanguageUpdater.h"
#include "game/settings/SFX.h"

namespace game {

namespace {

void SetLabel(const engine::Handle<engine::Text>& label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

void WorkerCanvas::Start() {
  if (dailySalarySlider)
    dailySalarySlider->onValueChanged.AddListener([this](float value) { OnSliderChanged(value); });
  if (plusBtn) plusBtn->onClick.AddListener([this] { OnPlusBtnTapped(); });
  if (minusBtn) minusBtn->onClick.AddListener([this] { OnMinusBtnTapped(); });
  if (hireBtn) hireBtn->onClick.AddListener([this] { HireWorkerBtn(); });
  if (rejectBtn) rejectBtn->onClick.AddListener([this] { RejectWorkerBtn(); });
}

bool WorkerCanvas::IsOpen() const { return Panel && Panel->activeSelf(); }

void WorkerCanvas::Show(bool visible) {
  if (Panel) Panel->SetActive(visible);
}

void WorkerCanvas::SetData(WorkerTypes type) {
  if (data.empty()) {
    engine::Log::Error("hiring card: no offers to show");
    return;
  }
  const WorkerData& offer = data[engine::Random::Range(0, static_cast<int>(data.size()))];
  SetTranslatedText(workerTypeText, ToString(type));
  SetTranslatedText(workingHoursText, "{0}hour", {std::to_string(offer.workingHours)});
  minSalary = offer.minSalary;
  // A top below the bottom collapses the range to minSalary, because std::clamp in SetSalary needs
  // a minimum no greater than the maximum.
  maxSalary = std::max(offer.minSalary, offer.maxSalary);
  if (dailySalarySlider) {
    dailySalarySlider->SetMinValue(static_cast<float>(minSalary));
    dailySalarySlider->SetMaxValue(static_cast<float>(maxSalary));
  }
  // The limits must be set first, since SetSalary clamps to them. An offer of 80 to 125 starts at
  // 205 / 2 = 102 and costs (125 - 102) / 10 = 2 energy.
  SetSalary((minSalary + maxSalary) / 2);
  Show(true);
}

void WorkerCanvas::SetSalary(int salary) {
  dailySalary = std::clamp(salary, minSalary, maxSalary);
  // Set without notifying, as a notification would call OnSliderChanged and come back into this
  // method.
  if (dailySalarySlider) dailySalarySlider->SetValueWithoutNotify(static_cast<float>(dailySalary));
  SetLabel(dailySalaryText, std::to_string(dailySalary));
  energy = (maxSalary - dailySalary) / 10;
  SetLabel(energyText, std::to_string(energy));
}

void WorkerCanvas::OnPlusBtnTapped() {
  SetSalary(dailySalary + 1);
  PlaySfx(&SFX::click_clip);
}

void WorkerCanvas::OnMinusBtnTapped() {
  SetSalary(dailySalary - 1);
  PlaySfx(&SFX::click_clip);
}

void WorkerCanvas::OnSliderChanged(float value) {
  // NaN and infinity have no defined conversion to int. For finite values the cast below drops the
  // fraction, so 99.8 becomes 99.
  if (!std::isfinite(value)) return;
  SetSalary(static_cast<int>(value));
}

void WorkerCanvas::HireWorkerBtn() {
  if (!IsOpen()) return;
  // Both balances are checked before either is charged, so a refusal costs nothing. An exact match
  // is enough.
  if (DB::Cash() < static_cast<float>(dailySalary) || DB::Energy() < energy) {
    PlaySfx(&SFX::warn_clip);
    return;
  }
  DB::AddCash(-static_cast<float>(dailySalary), LedgerCause::Salary);
  DB::AddEnergy(-energy, LedgerCause::Salary);
  // With the card hidden, a further tap stops at the IsOpen check and cannot pay twice.
  Show(false);
  EventsManager::DoFireOnWorkerHired();
  PlaySfx(&SFX::addToCartClick_clip);
}

void WorkerCanvas::RejectWorkerBtn() {
  if (!IsOpen()) return;
  Show(false);
  EventsManager::DoFireOnWorkerRejected();
  PlaySfx(&SFX::warn_clip);
}

}  // namespace game
