/*
 * Gathers a drawing as SVG text: a drawing call appends one element and a newline to body_, and
 * Finish wraps the gathered elements in the root element. Elements keep the order of the calls, so
 * a later shape paints over an earlier one. Strings from the caller pass through Escaped before
 * they enter the markup; numbers are formatted directly.
 */
#include "app/shop-sim/Svg.h"

#include <fmt/format.h>

namespace sim {

namespace {
// Copies byte by byte, so UTF-8 text passes through unchanged. Text that is already escaped gets
// escaped again. Single quotes may stay because the attributes here use double quotes.
std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Indexed by the numeric value of Anchor, so the order must match the enum's.
constexpr std::string_view kAnchors[] = {"start", "middle", "end"};
}  // namespace

Svg::Svg(double width, double height) : width_(width), height_(height) {}

void Svg::Rect(double x, double y, double width, double height, std::string_view fill) {
  body_ += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"/>)", x, y, width,
                       height, Escaped(fill));
  body_ += '\n';
}

void Svg::Line(Point from, Point to, std::string_view stroke, double width) {
  body_ += fmt::format(R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="{}" stroke-width="{}"/>)",
                       from.x, from.y, to.x, to.y, Escaped(stroke), width);
  body_ += '\n';
}

void Svg::Polyline(const std::vector<Point>& points, std::string_view stroke, double width) {
  std::string list;
  for (const Point& p : points) list += fmt::format("{:.1f},{:.1f} ", p.x, p.y);
  // Without fill="none" a viewer would fill the area the line encloses with black.
  body_ += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round"/>)",
                       list, Escaped(stroke), width);
  body_ += '\n';
}

void Svg::Circle(Point centre, double radius, std::string_view fill) {
  body_ += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}" fill="{}"/>)", centre.x, centre.y, radius,
                       Escaped(fill));
  body_ += '\n';
}

void Svg::Text(Point at, std::string_view text, double size, Anchor anchor, std::string_view fill, bool bold) {
  body_ += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" font-size="{}" text-anchor="{}" fill="{}"{}>{}</text>)", at.x,
                       at.y, size, kAnchors[static_cast<int>(anchor)], Escaped(fill),
                       bold ? R"( font-weight="bold")" : "", Escaped(text));
  body_ += '\n';
}

std::string Svg::Finish() const {
  // Width and height serve as size and viewBox alike, so one user unit is one pixel. The white
  // rectangle precedes the body to lie beneath it.
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
      "font-family=\"DejaVu Sans, Arial, sans-serif\">\n<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n{2}"
      "</svg>\n",
      width_, height_, body_);
}

}  // namespace sim
