// The narrow screen's column as CSS: each control's place in the layout, kept in custom
// properties (--x, --y, --w, --h, pixels), mapped through its region's row of kRegions.
#include "window/web/narrow_layout.h"

#include <cstdio>
#include <string_view>

namespace sudoku::web::narrow {

namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string Declaration(const char* property, double value) {
  return std::string(property) + ": " + Number(value) + "; ";
}

}  // namespace

std::string MediaCondition() { return "(width < " + std::to_string(kBelowWidth) + "px)"; }

std::string Rules() {
  using layout::Px;
  std::string rules = "@media " + MediaCondition() + " {\n";
  rules += "#Muligheter { min-width: 0; min-height: " + Number(kColumnHeight) + "px; }\n";
  // Only the regions' controls move: anything else the page holds stays where it is.
  std::string regions;
  for (const Region& region : kRegions)
    regions += std::string(regions.empty() ? "." : ", .") + region.name;
  // The column is centred: its left edge lies half its width left of the middle. Places and
  // sizes are rounded to whole pixels, so that the ruling lines stay sharp and even.
  rules += "#Muligheter > :is(" + regions + ") {\n  left: round(50% - " + Number(kColumnWidth / 2) +
           "px + (var(--to-left) + (var(--x) - var(--from-left)) * var(--scale-x)) * 1px, 1px);\n"
           "  top: round((var(--to-top) + (var(--y) - var(--from-top)) * var(--scale-y)) * 1px, "
           "1px);\n"
           "  width: round(var(--w) * var(--scale-x) * 1px, 1px);\n"
           "  height: round(var(--h) * var(--scale-y) * 1px, 1px);\n}\n";
  for (const Region& region : kRegions) {
    rules += std::string("#Muligheter > .") + region.name + " { " +
             Declaration("--from-left", Px(region.left)) +
             Declaration("--from-top", Px(region.top)) + Declaration("--to-left", region.to_left) +
             Declaration("--to-top", region.to_top) + Declaration("--scale-x", region.scale_x) +
             Declaration("--scale-y", region.scale_y) +
             Declaration("--font-scale", region.font_scale) + "}\n";
  }
  return rules + "}\n";
}

std::string PictureSizes() {
  static_assert(std::string_view(kRegions.back().name) == "Picture");
  const Region& picture = kRegions.back();
  const int width = layout::Px(layout::kImage1.width);
  return MediaCondition() + " " + Number(width * picture.scale_x) + "px, " + std::to_string(width) +
         "px";
}

}  // namespace sudoku::web::narrow
