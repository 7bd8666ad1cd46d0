/*
 * Draws a finished simulation report as one SVG page with a title line and four panels in a two by
 * two grid. ShopChart lays out the page and hands the same Svg to each panel function in turn, and
 * each adds its shapes from the report's daily entries. The cash, level and customer panels first
 * build a Panel, which draws the axes and then serves as the mapping from values and day indexes
 * to page coordinates. The sales panel has no day axis, so it does its own layout of horizontal
 * bars. WriteShopChart puts the resulting text into a file.
 */
#include "app/shop-sim/ShopChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/shop-sim/Svg.h"
#include "content/Content.h"

namespace sim {

namespace {

constexpr double kWidth = 1200, kHeight = 860;
constexpr double kPanelWidth = 560, kPanelHeight = 360;
constexpr double kLeft = 64, kRight = 16, kTop = 40, kBottom = 40;  // plot margins inside a panel
constexpr std::string_view kGrid = "#E4E4E4", kAxis = "#888888";
constexpr std::string_view kCash = "#2E7D32", kLevel = "#1565C0", kServed = "#43A047", kTurnedAway = "#E53935",
                           kSold = "#8E5BB5";

// 1, 2 or 5 times a power of ten, the smallest such step that cuts 0..top into at most `most` parts.
double NiceStep(double top, int most) {
  // A panel with nothing above zero still needs a positive step, and log10 below has no finite
  // result for zero.
  if (top <= 0) return 1;
  const double rough = top / most;
  // The largest power of ten not above the rough step. For a top of 1234 in 5 parts, rough is
  // 246.8 and power is 100; 100 and 200 are too small, so the step is 500.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * power >= rough) return factor * power;
  return 10 * power;
}

// Axis labels from 10000 up are shortened to thousands. With at most five steps to an axis, a tick
// that high lies on a step of 2000 or more, so the rounding loses nothing.
std::string Amount(double value) {
  return value >= 10000 ? fmt::format("{:.0f}k", value / 1000) : fmt::format("{:.0f}", value);
}

// One panel: a title, a value axis from 0 with grid lines, and days along the bottom.
class Panel {
 public:
  // The whole frame is drawn here, before the caller adds its data; afterwards the object only
  // converts coordinates. Days is raised to at least 1 so that an empty report does not make
  // DayWidth divide by zero.
  Panel(Svg& svg, double x, double y, std::string_view title, double top, int days, bool wholeNumbers)
      : x_(x + kLeft), y_(y + kTop), width_(kPanelWidth - kLeft - kRight),
        height_(kPanelHeight - kTop - kBottom), days_(std::max(days, 1)) {
    step_ = NiceStep(top, 5);
    // Levels and head counts have no fractions: a top of 1 gives a step of 0.2, which rounds to 0
    // and is raised to 1.
    if (wholeNumbers) step_ = std::max(1.0, std::round(step_));
    // The axis ends on a full step, so a top of 1234 with step 500 gives 1500. It is at least one
    // step high, which keeps the division in Y valid when top is 0.
    top_ = std::max(step_, std::ceil(top / step_) * step_);
    svg.Text({x + 8, y + 24}, title, 17, Svg::Anchor::Start, "#222222", true);
    // Half a step of slack keeps the last grid line when repeated addition drifts slightly past
    // top_.
    for (double v = 0; v <= top_ + step_ / 2; v += step_) {
      svg.Line({x_, Y(v)}, {x_ + width_, Y(v)}, kGrid);
      svg.Text({x_ - 8, Y(v) + 4}, Amount(v), 12, Svg::Anchor::End, "#666666");
    }
    svg.Line({x_, y_ + height_}, {x_ + width_, y_ + height_}, kAxis);
    // Thins the labels to about ten: up to 10 days each one is labelled, while 30 days give 1, 3,
    // 6 and so on to 30.
    const int every = std::max(1, static_cast<int>(std::ceil(days_ / 10.0)));
    for (int day = 1; day <= days_; ++day)
      if (day == 1 || day % every == 0)
        svg.Text({DayX(day - 1), y_ + height_ + 18}, std::to_string(day), 12, Svg::Anchor::Middle, "#666666");
    svg.Text({x_ + width_ / 2, y_ + height_ + 34}, "day", 12, Svg::Anchor::Middle, "#666666");
  }

  // SVG's y grows downward, so larger values give smaller results. The clamp keeps values outside
  // the axis on its edge; a negative one lands on the baseline.
  double Y(double value) const { return y_ + height_ - std::clamp(value / top_, 0.0, 1.0) * height_; }
  // Takes a zero-based index and gives the middle of that day's slot, so day 1 is index 0.
  double DayX(int index) const { return x_ + (index + 0.5) * DayWidth(); }
  double DayWidth() const { return width_ / days_; }
  double Bottom() const { return y_ + height_; }
  Point Legend() const { return {x_ + width_, y_ - 14}; }

 private:
  double x_, y_, width_, height_, step_ = 1, top_ = 1;
  int days_;
};

// Works from right to left: at is the right end of the free space and is moved past the entry plus
// a gap of 12. The width is an estimate of 7.5 per character, so "served" takes 14 + 45 = 59.
void LegendEntry(Svg& svg, Point& at, std::string_view label, std::string_view colour) {
  const double width = 14 + 7.5 * static_cast<double>(label.size());
  at.x -= width;
  svg.Rect(at.x, at.y - 9, 10, 10, colour);
  svg.Text({at.x + 14, at.y}, label, 12);
  at.x -= 12;
}

void CashPanel(Svg& svg, const SimReport& report, double x, double y) {
  double top = 0;
  for (const auto& day : report.dayReports) top = std::max(top, static_cast<double>(day.cash));
  Panel panel(svg, x, y, "Cash at the end of each day", top, static_cast<int>(report.dayReports.size()), false);
  std::vector<Point> points;
  for (size_t i = 0; i < report.dayReports.size(); ++i)
    points.push_back({panel.DayX(static_cast<int>(i)), panel.Y(report.dayReports[i].cash)});
  svg.Polyline(points, kCash, 2.5);
  for (const Point& p : points) svg.Circle(p, 3, kCash);
}

void LevelPanel(Svg& svg, const SimReport& report, double x, double y) {
  int top = 1;
  for (const auto& day : report.dayReports) top = std::max(top, day.storeLevel);
  Panel panel(svg, x, y, "Store level", top, static_cast<int>(report.dayReports.size()), true);
  std::vector<Point> steps;
  for (size_t i = 0; i < report.dayReports.size(); ++i) {
    const double level = panel.Y(report.dayReports[i].storeLevel);
    const double centre = panel.DayX(static_cast<int>(i)), half = panel.DayWidth() / 2;
    // Two points per day make the level flat across its slot. One day's right edge is the next
    // day's left edge, so a change shows as a vertical step.
    steps.push_back({centre - half, level});
    steps.push_back({centre + half, level});
  }
  svg.Polyline(steps, kLevel, 2.5);
}

void CustomersPanel(Svg& svg, const SimReport& report, double x, double y) {
  int top = 1;
  for (const auto& day : report.dayReports) top = std::max({top, day.figures.served, day.figures.turnedAway});
  Panel panel(svg, x, y, "Customers per day", top, static_cast<int>(report.dayReports.size()), true);
  // Two bars fill at most 76% of a slot, leaving a gap between days. The plot is 480 wide, so 30
  // days give slots of 16 and bars of about 6, while 10 days reach the limit of 18.
  const double bar = std::min(18.0, panel.DayWidth() * 0.38);
  for (size_t i = 0; i < report.dayReports.size(); ++i) {
    const auto& f = report.dayReports[i].figures;
    const double centre = panel.DayX(static_cast<int>(i));
    svg.Rect(centre - bar, panel.Y(f.served), bar, panel.Bottom() - panel.Y(f.served), kServed);
    svg.Rect(centre, panel.Y(f.turnedAway), bar, panel.Bottom() - panel.Y(f.turnedAway), kTurnedAway);
  }
  Point legend = panel.Legend();
  // The first entry added ends up rightmost, so the legend reads in the same order as the bars,
  // served on the left.
  LegendEntry(svg, legend, "turned away", kTurnedAway);
  LegendEntry(svg, legend, "served", kServed);
}

// Garments by who wears them and where, and shoes.
struct Group {
  const char* name;
  game::Gender gender;
  game::ClotheWearType wear;
};
// The order here is the order of the rows. Each pair of gender and wear type appears once, so a
// product is counted in one group at most.
constexpr Group kGroups[] = {
    {"Men's tops", game::Gender::Male, game::ClotheWearType::Top},
    {"Men's bottoms", game::Gender::Male, game::ClotheWearType::Bottom},
    {"Men's outfits", game::Gender::Male, game::ClotheWearType::Full},
    {"Men's shoes", game::Gender::Male, game::ClotheWearType::Shoes},
    {"Women's tops", game::Gender::Female, game::ClotheWearType::Top},
    {"Women's bottoms", game::Gender::Female, game::ClotheWearType::Bottom},
    {"Dresses", game::Gender::Female, game::ClotheWearType::Full},
    {"Women's shoes", game::Gender::Female, game::ClotheWearType::Shoes},
};
constexpr int kGroupCount = static_cast<int>(std::size(kGroups));

void SalesPanel(Svg& svg, const SimReport& report, double x, double y) {
  std::array<int, kGroupCount> sold{};
  for (const auto& day : report.dayReports)
    for (size_t type = 0; type < day.figures.soldByType.size(); ++type) {
      if (day.figures.soldByType[type] == 0) continue;
      // The index into soldByType is the numeric value of the product type. Types without a
      // catalogue entry are left out of the totals.
      const content::ProductEntry* product = content::Data().Product(static_cast<game::ClotheDataType>(type));
      if (!product) continue;
      for (int g = 0; g < kGroupCount; ++g)
        if (kGroups[g].gender == product->gender && kGroups[g].wear == product->wearType)
          sold[g] += day.figures.soldByType[type];
    }
  svg.Text({x + 8, y + 24}, fmt::format("Items sold over {} days, by product group", report.dayReports.size()), 17,
           Svg::Anchor::Start, "#222222", true);
  const double left = x + 140, width = kPanelWidth - 140 - 60, rowHeight = (kPanelHeight - kTop - 16) / kGroupCount;
  // At least 1, so a run without sales does not divide by zero below.
  const int most = std::max(1, *std::max_element(sold.begin(), sold.end()));
  for (int g = 0; g < kGroupCount; ++g) {
    const double top = y + kTop + g * rowHeight;
    svg.Text({left - 8, top + rowHeight * 0.62}, kGroups[g].name, 13, Svg::Anchor::End);
    // The best group fills the full 360: with a best of 80, a group that sold 20 gets 90. A group
    // with no sales still shows a sliver 1 wide.
    const double length = width * sold[g] / most;
    svg.Rect(left, top + rowHeight * 0.18, std::max(length, 1.0), rowHeight * 0.64, kSold);
    svg.Text({left + length + 6, top + rowHeight * 0.62}, std::to_string(sold[g]), 12, Svg::Anchor::Start, "#444444");
  }
}

}  // namespace

std::string ShopChart(const SimReport& report) {
  Svg svg(kWidth, kHeight);
  const auto days = report.dayReports.size();
  svg.Text({kWidth / 2, 36},
           fmt::format("The shop over {} day{}, seed {}: cash {:.2f} to {:.2f}, store level {}", days,
                       days == 1 ? "" : "s", report.seed, report.cashStart, report.cashEnd, report.storeLevel),
           20, Svg::Anchor::Middle, "#111111", true);
  // Panels start at x 20 and 620 and at y 60 and 460, which leaves 40 between them and 20 at the
  // right edge.
  constexpr double kColumn2 = kWidth / 2 + 20, kRow1 = 60, kRow2 = 60 + kPanelHeight + 40;
  CashPanel(svg, report, 20, kRow1);
  LevelPanel(svg, report, kColumn2, kRow1);
  CustomersPanel(svg, report, 20, kRow2);
  SalesPanel(svg, report, kColumn2, kRow2);
  return svg.Finish();
}

bool WriteShopChart(const SimReport& report, const std::filesystem::path& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // The file is opened and emptied first, and the chart is built only if that worked. The check
  // below covers both a failed open and a failed write.
  if (out) out << ShopChart(report);
  if (!out) {
    error = fmt::format("cannot write the chart to {}", file.string());
    return false;
  }
  return true;
}

}  // namespace sim
