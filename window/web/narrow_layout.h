// The window on a narrow screen: its regions in one column, each moved and scaled as a whole.
#pragma once

#include <array>
#include <string>

#include "window/layout.h"

namespace sudoku::web::narrow {

// A viewport narrower than this, in CSS pixels, takes the column; a wider one shows the window
// as laid out, which needs 751 pixels across.
inline constexpr int kBelowWidth = 800;
// The cell grid at twice its size, centred; the page ends this far down.
inline constexpr double kColumnWidth = 318;
inline constexpr double kColumnHeight = 974;

// One region of the layout (title, grid, buttons, panel, legend, picture): the corner of it that
// moves, where that corner stands in the column, and how much larger the region is drawn. Each
// control keeps its place in its region; only the region moves.
struct Region {
  const char* name;         // the class its controls carry
  int left, top;            // twips in the window's layout
  double to_left, to_top;   // CSS pixels from the column's top-left corner
  double scale_x, scale_y;  // of places and sizes
  double font_scale;
};

// As wide as the grid, from the 273 pixels of the buttons and the panel in the layout.
inline constexpr double kToGridWidth = kColumnWidth / 273;

// Grid, buttons and panel come first, then the legend beside the picture; a cell is 50 pixels
// square, a button at least 48 high and the panel's captions 12.8 pixels.
inline constexpr std::array<Region, 6> kRegions = {{
    {"Title", layout::kLabel2.left, layout::kLabel2.top, 2, 8, 0.9, 0.9, 0.9},
    {"Grid", layout::kShape1.left, layout::kShape1.top, 0, 48, 2, 2, 1.5},
    {"Buttons", layout::kFyllInnKnappen.at.left, layout::kFyllInnKnappen.at.top, 0, 382,
     kToGridWidth, 1.8, kToGridWidth},
    // Line6, the panel's top edge, starts at its corner.
    {"Panel", layout::kLines[0].at.x1, layout::kLines[0].at.y1, 0, 452, kToGridWidth, kToGridWidth,
     kToGridWidth},
    {"Legend", layout::kLegendCaptionLeft, layout::kLegend[0].caption_top, 0, 722, 1, 1, 1},
    // Half size, right-aligned beside the legend; picture-half.png is drawn for it.
    {"Picture", layout::kImage1.left, layout::kImage1.top, kColumnWidth - 184.5, 722, 0.5, 0.5, 1},
}};

// The media condition of a viewport narrower than kBelowWidth.
std::string MediaCondition();

// The CSS rules that lay the window out in the column below kBelowWidth.
std::string Rules();

// The `sizes` of the picture's candidate images: its width here and in the window's layout.
std::string PictureSizes();

}  // namespace sudoku::web::narrow
