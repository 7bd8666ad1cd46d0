// The hiring card: the candidate's job and hours at the top, the daily salary with a slider
// between minus and plus, what the salary costs in energy, and Hire and Reject at the foot.
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "content/workers/WorkerTemplates.h"
#include "engine/core/Resources.h"
#include "game/workers/WorkerCanvas.h"

namespace content {

using engine::GameObject;
namespace style = ui::style;

namespace {

constexpr int kSortingOrder = 15;  // over the gameplay canvases, under the settings

// The offers a candidate may come with: hours and the range of the daily salary.
const game::WorkerData kOffers[] = {{9, 100, 200}, {8, 90, 170}, {10, 120, 230}};

// Captions on the left half of a row, values on the right, inside the card's margins.
void Caption(GameObject& panel, const char* name, const char* text, float y) {
  ui::Label(panel, name, {{0.5f, 1}, {320, 70}, {-220, y}}, text, style::kBody, engine::TextAnchor::MiddleLeft)
      .color = style::kTextDim;
}

engine::Text* Value(GameObject& panel, const char* name, float y) {
  return &ui::Label(panel, name, {{0.5f, 1}, {320, 70}, {220, y}}, "", style::kBody,
                    engine::TextAnchor::MiddleRight);
}

void BuildWorkerCanvas(GameObject& root) {
  ui::MakeCanvas(root, kSortingOrder);
  auto* card = root.AddComponent<game::WorkerCanvas>();
  // Below the top bar.
  GameObject& panel = ui::Panel(root, "Card", {{0.5f, 0.5f}, {820, 880}, {0, -50}}, style::kSurface);
  card->Panel = &panel;
  ui::Label(panel, "Title", {{0.5f, 1}, {700, 90}, {0, -60}}, "Job Candidate", style::kHeading);
  Caption(panel, "JobCaption", "Job", -170);
  card->workerTypeText = Value(panel, "Job", -170);
  Caption(panel, "HoursCaption", "Hours", -250);
  card->workingHoursText = Value(panel, "Hours", -250);
  Caption(panel, "SalaryCaption", "Daily salary", -330);
  card->dailySalaryText = Value(panel, "Salary", -330);
  card->minusBtn = &ui::Button(panel, "MinusBtn", {{0.5f, 1}, {90, 90}, {-300, -430}}, "-", style::kNeutral);
  card->dailySalarySlider = &ui::Slider(panel, "SalarySlider", {{0.5f, 1}, {420, 30}, {0, -430}});
  card->plusBtn = &ui::Button(panel, "PlusBtn", {{0.5f, 1}, {90, 90}, {300, -430}}, "+", style::kNeutral);
  Caption(panel, "EnergyCaption", "Energy cost", -530);
  card->energyText = Value(panel, "Energy", -530);
  // Below the rows, clear of the energy cost.
  card->hireBtn = &ui::Button(panel, "HireBtn", {{0.5f, 0}, {300, 110}, {-170, 95}}, "Hire", style::kAccept);
  card->rejectBtn = &ui::Button(panel, "RejectBtn", {{0.5f, 0}, {300, 110}, {170, 95}}, "Reject", style::kWarn);
  card->data.assign(std::begin(kOffers), std::end(kOffers));
  panel.SetActive(false);
}

}  // namespace

void RegisterWorkerCanvas() { engine::Resources::Register(kWorkerCanvasPath, BuildWorkerCanvas); }

}  // namespace content
