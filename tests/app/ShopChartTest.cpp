/*
 * Checks the run chart as SVG text, without rendering it. A hand-built three-day report goes
 * through sim::ShopChart, and the string it returns is searched for the headline, panel titles,
 * axis labels and numbers of shapes. Escaping is checked apart from the chart, on text written
 * straight to a sim::Svg.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/shop-sim/ShopChart.h"
#include "app/shop-sim/Svg.h"

namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one character past each match's start, so overlapping matches count too:
  // "aa" is found twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

sim::SimReport ThreeDays() {
  sim::SimReport report;
  report.seed = 7;
  report.cashStart = 0;
  report.cashEnd = 412.5f;
  report.storeLevel = 3;
  const float cash[] = {80, 230, 412.5f};
  for (int day = 0; day < 3; ++day) {
    sim::SimReport::Day d;
    d.cash = cash[day];
    d.storeLevel = day + 1;
    d.figures.served = 10 + day;
    d.figures.turnedAway = day;
    report.dayReports.push_back(d);
  }
  return report;
}

TEST(ShopChart, OnePageWithThePanelsOfTheRun) {
  const std::string svg = sim::ShopChart(ThreeDays());
  // With position 0, rfind can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  EXPECT_NE(svg.find("The shop over 3 days, seed 7: cash 0.00 to 412.50, store level 3"), std::string::npos);
  for (const char* title : {"Cash at the end of each day", "Store level", "Customers per day",
                            "Items sold over 3 days, by product group"})
    EXPECT_EQ(Count(svg, std::string(">") + title + "<"), 1) << title;
  EXPECT_EQ(Count(svg, "<circle"), 3) << "a point a day on the cash line";
  EXPECT_EQ(Count(svg, "fill=\"#43A047\""), 3 + 1) << "a served bar a day, and the legend's";
  EXPECT_EQ(Count(svg, "<polyline"), 2);
  // The cash axis reaches past the best day: 0 to 500 in steps of 100.
  EXPECT_NE(svg.find(">500</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">600</text>"), std::string::npos);
}

TEST(ShopChart, TextIsEscaped) {
  sim::Svg svg(10, 10);
  svg.Text({1, 1}, "Men's <tops> & \"more\"", 12);
  EXPECT_NE(svg.Finish().find(">Men's &lt;tops&gt; &amp; &quot;more&quot;</text>"), std::string::npos);
}

}  // namespace
