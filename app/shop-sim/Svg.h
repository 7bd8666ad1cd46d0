#pragma once
// A small writer of SVG drawings: shapes and text in user units, escaped and closed properly.
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct Point {
  double x = 0, y = 0;
};

class Svg {
 public:
  enum class Anchor { Start, Middle, End };

  Svg(double width, double height);
  void Rect(double x, double y, double width, double height, std::string_view fill);
  void Line(Point from, Point to, std::string_view stroke, double width = 1);
  void Polyline(const std::vector<Point>& points, std::string_view stroke, double width = 2);
  void Circle(Point centre, double radius, std::string_view fill);
  void Text(Point at, std::string_view text, double size, Anchor anchor = Anchor::Start,
            std::string_view fill = "#333333", bool bold = false);
  // The finished document.
  std::string Finish() const;

 private:
  std::string body_;
  double width_, height_;
};

}  // namespace sim
