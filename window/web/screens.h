// The screens the page tells apart: where the window stands as laid out, and where it takes one
// of its compact layouts, upright or sideways, or one of its touch layouts.
#pragma once

#include <string>

namespace sudoku::web::screens {

// A viewport narrower or lower than this, in CSS pixels, takes a compact layout; from here the
// window stands as laid out, which needs 751 x 545 pixels.
inline constexpr int kCompactBelowWidth = 800;
inline constexpr int kCompactBelowHeight = 600;
// A compact screen held sideways at least this wide sets grid and panel side by side; a
// narrower one takes the upright column.
inline constexpr int kSidewaysFromWidth = 740;

// Media conditions, as CSS and matchMedia take them.
inline std::string Compact() {
  return "((width < " + std::to_string(kCompactBelowWidth) + "px) or (height < " +
         std::to_string(kCompactBelowHeight) + "px))";
}
inline std::string Sideways() {
  return "(" + Compact() +
         " and (orientation: landscape) and (width >= " + std::to_string(kSidewaysFromWidth) +
         "px))";
}
// A finger taps the page: at any size it takes a touch layout, and the pad stands in for the
// system keyboard.
inline std::string Touch() { return "(pointer: coarse)"; }
inline std::string TouchSideways() { return "(" + Touch() + " and (orientation: landscape))"; }
// Upright, at least `width` x `height` pixels.
inline std::string TouchUpright(double width, double height) {
  return "(" + Touch() +
         " and (orientation: portrait) and (width >= " + std::to_string(static_cast<int>(width)) +
         "px) and (height >= " + std::to_string(static_cast<int>(height)) + "px))";
}

}  // namespace sudoku::web::screens
