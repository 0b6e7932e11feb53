// The compact and touch layouts as CSS: each control's place in the window's layout, kept in
// custom properties (--x, --y, --w, --h, pixels), mapped through its region's row and grown by
// the layout's growth (--zoom); the pad placed in its box.
#include "window/web/compact_layout.h"

#include <cstdio>

#include "window/web/spaced_layout.h"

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

// `value` pixels grown with the layout.
std::string Grown(double value) { return "calc(" + Number(value) + "px * var(--zoom))"; }

// A length over a length as a number: exactly where the browser divides lengths, through the
// arc tangent elsewhere (Firefox).
std::string Ratio(const std::string& length, double pixels, bool exact) {
  if (exact) return length + " / " + Pixels(pixels);
  return "tan(atan2(" + length + ", " + Pixels(pixels) + "))";
}

// How much larger than its own size the layout is drawn. Never wider than the page: a narrower
// one (a window 320 pixels across, a page zoomed to 400 %) draws it smaller, so that nothing
// scrolls sideways. The page's width is its body's, the width left beside a scroll bar.
std::string Zoom(const Layout& layout, bool exact) {
  const std::string fits_across =
      Ratio("100cqw", layout.needs_width > 0 ? layout.needs_width : layout.width, exact);
  if (layout.needs_width <= 0) return "min(1, " + fits_across + ")";
  // A touch layout stands on one screen: the small viewport, the screen that stays when the
  // browser shows all of its own bars. It grows to fill it, and shrinks on a screen smaller
  // than the one it needs.
  return "min(" + fits_across + ", " + Ratio("100svh", layout.needs_height, exact) + ", " +
         Number(kMostGrowth) + ")";
}

// Where each region's controls stand in every compact and touch layout, from the layout's
// custom properties: one rule for all of them, ahead of the layouts' own. Only the regions'
// controls move: anything else the page holds stays where it is. Places and sizes are rounded to
// whole pixels, so that the ruling lines stay sharp and even. As in the page's style sheet, with
// the reader's text spacing a region drops, and a text's box grows.
std::string RegionPlaces() {
  std::string regions;
  for (const Region& region : kUpright.regions)
    regions += std::string(regions.empty() ? "." : ", .") + region.name;
  return "@media " + screens::Compact() + " or " + screens::Touch() + " {\n#Muligheter > :is(" +
         regions +
         ") {\n  left: round(50% - var(--half-block) * var(--zoom) * 1px + (var(--to-left) + "
         "(var(--x) - var(--grow-left, 0) - var(--from-left)) * var(--scale-x)) * var(--zoom) "
         "* 1px, 1px);\n"
         "  top: round((var(--to-top) + (var(--y) + var(--drop, 0) - var(--grow-up, 0) - "
         "var(--from-top)) * var(--scale-y, var(--scale-x))) * var(--zoom) * 1px, 1px);\n"
         "  width: round((var(--w) + var(--grow-left, 0) + var(--grow-right, 0)) * "
         "var(--scale-x) * var(--zoom) * 1px, 1px);\n"
         "  height: round((var(--h) + var(--grow-up, 0) + var(--grow-down, 0)) * "
         "var(--scale-y, var(--scale-x)) "
         "* var(--zoom) * 1px, 1px);\n}\n}\n";
}

std::string LayoutRules(const std::string& condition, const Layout& layout) {
  using sudoku::layout::Px;
  std::string rules = "@media " + condition + " {\n";
  rules += "#Muligheter { min-width: 0; --zoom: " + Zoom(layout, false) +
           "; min-height: " + Grown(layout.height) + "; " +
           Declaration("--half-block", layout.width / 2) + "}\n";
  rules +=
      "@supports (width: calc(1px * (2px / 1px))) { #Muligheter { --zoom: " + Zoom(layout, true) +
      "; } }\n";
  for (const Region& region : layout.regions) {
    rules += std::string("#Muligheter > .") + region.name + " { " +
             Declaration("--from-left", Px(region.left)) +
             Declaration("--from-top", Px(region.top)) + Declaration("--to-left", region.to_left) +
             Declaration("--to-top", region.to_top) + Declaration("--scale-x", region.scale_x) +
             // A region scaled alike both ways says so once: the page's rules are fewer bytes.
             (region.scale_y != region.scale_x ? Declaration("--scale-y", region.scale_y) : "") +
             Declaration("--font-scale", region.font_scale) + "}\n";
  }
  // Both buttons alike, though "Puss ut" is laid out two pixels lower.
  rules += "#Muligheter > .Buttons { height: round(" + Grown(layout.button_height) + ", 1px); }\n";
  // A line's rectangle covers both its end points. As a layout grows, only the distance between
  // them grows with it, and the line is as thick as the layout has grown, so that the lines
  // still meet at the panel's corners.
  const bool grows = layout.needs_width > 0;
  const std::string thickness = "round(var(--zoom) * 1px, 1px)";
  auto length = [&](const std::string& pixels, const char* scale) {
    if (!grows) return "round((" + pixels + " + 1) * var(" + scale + ") * var(--zoom) * 1px, 1px)";
    return "round(" + pixels + " * var(" + scale + ") * var(--zoom) * 1px, 1px) + " + thickness;
  };
  if (grows) {
    rules += "#Muligheter > .Line { width: calc(" + length("(var(--w) - 1)", "--scale-x") +
             "); height: calc(" + length("(var(--h) - 1)", "--scale-y, var(--scale-x)") + "); }\n";
  }
  // A line that reaches past the panel's right edge (Line1) ends at it here.
  const auto& edge = sudoku::layout::kLines[0].at;
  for (const sudoku::layout::NamedLine& line : sudoku::layout::kLines) {
    if (line.at.y1 == line.at.y2 && line.at.x2 > edge.x2) {
      rules += std::string("#Muligheter > #") + line.name + " { width: calc(" +
               length(Number(Px(edge.x2 - line.at.x1)), "--scale-x") + "); }\n";
    }
  }
  const Box& pad = layout.pad;
  rules += "#Muligheter > .Pad { display: grid; grid-template-columns: repeat(" +
           std::to_string(layout.pad_columns) +
           ", 1fr); left: round(50% - var(--half-block) * var(--zoom) * 1px + " + Grown(pad.left) +
           ", 1px); top: " + Grown(pad.top) + "; width: " + Grown(pad.width) +
           "; height: " + Grown(pad.height) + "; }\n";
  return rules + spaced::LayoutRules(layout) + "}\n";
}

}  // namespace

std::vector<std::string> Rules() {
  // A number, worked out once where a layout sets it and inherited as such, not as the formula
  // that every control would work out anew.
  return {"@property --zoom { syntax: \"<number>\"; inherits: true; initial-value: 1; }",
          RegionPlaces(),
          LayoutRules(screens::Compact(), kUpright),
          LayoutRules(screens::TouchSideways(), kTouchSideways),
          LayoutRules(screens::Sideways(), kSideways),
          LayoutRules(screens::TouchUpright(kTouchUpright.needs_width, kTouchUpright.needs_height),
                      kTouchUpright)};
}

}  // namespace sudoku::web::compact
