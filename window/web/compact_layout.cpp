// The compact layouts as CSS: each control's place in the window's layout, kept in custom
// properties (--x, --y, --w, --h, pixels), mapped through its region's row; the pad placed in
// its box.
#include "window/web/compact_layout.h"

#include <cstdio>

namespace sudoku::web::compact {

namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string Declaration(const char* property, double value) {
  return std::string(property) + ": " + Number(value) + "; ";
}

std::string Pixels(double value) { return Number(value) + "px"; }

std::string LayoutRules(const std::string& condition, const Layout& layout) {
  using sudoku::layout::Px;
  std::string rules = "@media " + condition + " {\n";
  rules += "#Muligheter { min-width: 0; min-height: " + Pixels(layout.height) + "; " +
           Declaration("--half-block", layout.width / 2) + "}\n";
  // Only the regions' controls move: anything else the page holds stays where it is. Places and
  // sizes are rounded to whole pixels, so that the ruling lines stay sharp and even.
  std::string regions;
  for (const Region& region : layout.regions)
    regions += std::string(regions.empty() ? "." : ", .") + region.name;
  rules += "#Muligheter > :is(" + regions + ") {\n  left: round(50% - var(--half-block) * 1px + " +
           "(var(--to-left) + (var(--x) - var(--from-left)) * var(--scale-x)) * 1px, 1px);\n"
           "  top: round((var(--to-top) + (var(--y) - var(--from-top)) * var(--scale-y)) * 1px, "
           "1px);\n"
           "  width: round(var(--w) * var(--scale-x) * 1px, 1px);\n"
           "  height: round(var(--h) * var(--scale-y) * 1px, 1px);\n}\n";
  for (const Region& region : layout.regions) {
    rules += std::string("#Muligheter > .") + region.name + " { " +
             Declaration("--from-left", Px(region.left)) +
             Declaration("--from-top", Px(region.top)) + Declaration("--to-left", region.to_left) +
             Declaration("--to-top", region.to_top) + Declaration("--scale-x", region.scale_x) +
             Declaration("--scale-y", region.scale_y) +
             Declaration("--font-scale", region.font_scale) + "}\n";
  }
  // Both buttons alike, though "Puss ut" is laid out two pixels lower.
  rules += "#Muligheter > .Buttons { height: " + Pixels(layout.button_height) + "; }\n";
  // A line that reaches past the panel's right edge (Line1) ends at it here.
  const auto& edge = sudoku::layout::kLines[0].at;
  for (const sudoku::layout::NamedLine& line : sudoku::layout::kLines) {
    if (line.at.y1 == line.at.y2 && line.at.x2 > edge.x2) {
      rules += std::string("#Muligheter > #") + line.name + " { width: round(" +
               Number(Px(edge.x2 - line.at.x1) + 1) + " * var(--scale-x) * 1px, 1px); }\n";
    }
  }
  const Box& pad = layout.pad;
  rules += "#Muligheter > .Pad { display: grid; grid-template-columns: repeat(" +
           std::to_string(layout.pad_columns) +
           ", 1fr); left: round(50% - var(--half-block) * 1px + " + Pixels(pad.left) +
           ", 1px); top: " + Pixels(pad.top) + "; width: " + Pixels(pad.width) +
           "; height: " + Pixels(pad.height) + "; }\n";
  return rules + "}\n";
}

}  // namespace

std::array<std::string, 2> Rules() {
  return {LayoutRules(screens::Compact(), kUpright), LayoutRules(screens::Sideways(), kSideways)};
}

}  // namespace sudoku::web::compact
