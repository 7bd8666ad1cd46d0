#pragma once
// The hiring card shown during an interview: the candidate's kind, working hours and a salary
// the player may lower from the offer's top at the price of energy (a point for every full 10
// below it). Hiring pays the salary and the energy once; the card then fires OnWorkerHired, or
// OnWorkerRejected on a rejection, and hides itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/workers/WorkerData.h"

namespace game {

class WorkerCanvas : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Panel;
  engine::Handle<engine::Text> workerTypeText, workingHoursText, dailySalaryText, energyText;
  engine::Handle<engine::Slider> dailySalarySlider;
  engine::Handle<engine::Button> plusBtn, minusBtn, hireBtn, rejectBtn;

  std::vector<WorkerData> data;  // the offers a candidate may come with
  int dailySalary = 0, minSalary = 0, maxSalary = 0;
  int energy = 0;  // what the shown salary costs in energy

  void Start() override;

  // Fills the card with one of the offers, drawn at random, for a candidate of `type`, with the
  // salary at the middle of the offer's range, and shows it.
  void SetData(WorkerTypes type);
  void OnPlusBtnTapped();
  void OnMinusBtnTapped();
  void OnSliderChanged(float value);
  // Refused with a warning, the card staying open, when cash or energy do not cover the offer.
  void HireWorkerBtn();
  void RejectWorkerBtn();
  bool IsOpen() const;

 private:
  void SetSalary(int salary);
  void Show(bool visible);
};

}  // namespace game
