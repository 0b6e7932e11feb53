// The window on a compact or a touch screen, upright or sideways: its regions moved and scaled as
// wholes, and the digit pad beside them, so that grid, buttons, pad and panel stand on one screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "window/digit_pad.h"
#include "window/layout.h"
#include "window/web/picture.h"
#include "window/web/screens.h"

namespace sudoku::web::compact {

// One region of the layout (title, grid, buttons, panel, legend, picture): the corner of it that
// moves, where that corner stands in the layout's block, and how much larger the region is
// drawn. Each control keeps its place in its region; only the region moves.
struct Region {
  const char* name;         // the class its controls carry
  int left, top;            // twips in the window's layout
  double to_left, to_top;   // CSS pixels from the block's top-left corner
  double scale_x, scale_y;  // of places and sizes
  double font_scale;
};

struct Box {
  double left, top, width, height;  // CSS pixels from the block's top-left corner
};

// A block, centred across the screen, from its top.
struct Layout {
  double width, height;  // CSS pixels; the page ends at the block's bottom
  std::array<Region, 6> regions;
  double button_height;  // both buttons alike
  Box pad;
  int pad_columns;
  // A touch layout grows, all of it alike, on a screen larger than the one it needs at its own
  // size (the block with margins, down to the bottom of grid, buttons, pad and panel), until it
  // fills that screen's width or height, and at most kMostGrowth times; it shrinks alike on a
  // smaller one. 0: it keeps its size, or shrinks to the width of a narrower page.
  double needs_width = 0, needs_height = 0;
};
inline constexpr double kMostGrowth = 3;

// The pad's keys in two rows, or in one.
inline constexpr int kPadKeys = static_cast<int>(pad::kKeys.size());
inline constexpr int kPadInTwoRows = (kPadKeys + 1) / 2;

// The 273 pixels of the buttons and the panel in the layout, as `width` pixels.
constexpr double PanelScale(double width) { return width / 273; }
// The picture's left edge, right-aligned in a block `width` pixels across.
constexpr double PictureLeft(double width) {
  return width - layout::Px(layout::kImage1.width) * picture::kCompactScale;
}

// What follows below the rest: the title at `top`, and the legend at `legend_top` with the
// picture right-aligned beside it in a block `width` across.
constexpr Region Title(double top) {
  return {"Title", layout::kLabel2.left, layout::kLabel2.top, 2, top, 0.9, 0.9, 0.9};
}
constexpr Region Legend(double legend_top) {
  return {.name = "Legend",
          .left = layout::kLegendCaptionLeft,
          .top = layout::kLegend[0].caption_top,
          .to_left = 0,
          .to_top = legend_top,
          .scale_x = 1,
          .scale_y = 1,
          .font_scale = 1};
}
constexpr Region Picture(double width, double legend_top) {
  return {.name = "Picture",
          .left = layout::kImage1.left,
          .top = layout::kImage1.top,
          .to_left = PictureLeft(width),
          .to_top = legend_top,
          .scale_x = picture::kCompactScale,
          .scale_y = picture::kCompactScale,
          .font_scale = 1};
}

// One column, 318 pixels across: the grid at twice its size (cells 50 pixels square, 2 apart),
// the buttons, the pad in two rows, the panel with 12.8-pixel captions; the title, the legend and
// the picture follow below.
inline constexpr double kColumn = 318;
inline constexpr Layout kUpright = {
    kColumn,
    1034,
    {{
        {"Grid", layout::kShape1.left, layout::kShape1.top, 0, 4, 2, 2, 1.5},
        {"Buttons", layout::kFyllInnKnappen.at.left, layout::kFyllInnKnappen.at.top, 0, 330,
         PanelScale(kColumn), 1, PanelScale(kColumn)},
        // Line6, the panel's top edge, starts at its corner.
        {"Panel", layout::kLines[0].at.x1, layout::kLines[0].at.y1, 0, 488, PanelScale(kColumn),
         PanelScale(kColumn), PanelScale(kColumn)},
        Title(744),
        Legend(786),
        Picture(kColumn, 786),
    }},
    46,
    {0, 384, kColumn, 96},
    kPadInTwoRows,
};

// Side by side, 724 pixels across: the grid with cells 44 pixels square (46 apart, so every gap is
// 2), the panel with 12.1-pixel captions over the buttons, and the pad in two columns at the right
// edge, all as high as the grid; the title, the legend and the picture follow below.
inline constexpr double kSidewaysGridScale = 46.0 / 26;
// The panel and the buttons 12 pixels right of the grid (281 pixels wide), the pad 12 right of
// them.
inline constexpr double kPanelLeft = 293, kPanelWidth = 300,
                        kPadLeft = kPanelLeft + kPanelWidth + 12;
inline constexpr double kSidewaysWidth = 724;
inline constexpr Layout kSideways = {
    kSidewaysWidth,
    596,
    {{
        {"Grid", layout::kShape1.left, layout::kShape1.top, 0, 8, kSidewaysGridScale,
         kSidewaysGridScale, 1.3},
        {"Buttons", layout::kFyllInnKnappen.at.left, layout::kFyllInnKnappen.at.top, kPanelLeft,
         245, PanelScale(kPanelWidth), 1, PanelScale(kPanelWidth)},
        {"Panel", layout::kLines[0].at.x1, layout::kLines[0].at.y1, kPanelLeft, 8,
         PanelScale(kPanelWidth), PanelScale(kPanelWidth), PanelScale(kPanelWidth)},
        Title(305),
        Legend(345),
        Picture(kSidewaysWidth, 345),
    }},
    44,
    {kPadLeft, 8, kSidewaysWidth - kPadLeft, 281},
    2,
};
// With a margin on either side.
static_assert(kSideways.width < screens::kSidewaysFromWidth);

// Touch layouts, which grow on a larger screen; 8 pixels apart, and 8 from the screen's edges.
inline constexpr double kTouchGap = 8;

// Sideways on a touch screen: grid, panel and buttons as in kSideways, with the pad in one row
// under them, so that it stands on a small phone's 667 x 375 pixels; a tablet's is twice as large.
inline constexpr double kTouchSidewaysWidth = kPanelLeft + kPanelWidth;
inline constexpr double kTouchSidewaysPadTop = 297;
inline constexpr Layout kTouchSideways = {
    kTouchSidewaysWidth,
    644,
    {{
        kSideways.regions[0],
        kSideways.regions[1],
        kSideways.regions[2],
        Title(353),
        Legend(393),
        Picture(kTouchSidewaysWidth, 393),
    }},
    kSideways.button_height,
    {0, kTouchSidewaysPadTop, kTouchSidewaysWidth, 44},
    kPadKeys,
    kTouchSidewaysWidth + 2 * kTouchGap,
    kTouchSidewaysPadTop + 44 + kTouchGap,
};

// Upright on a tablet: the grid as in kUpright on top; under it the panel over the buttons, and
// the pad in two columns beside them, as high as both.
inline constexpr double kTouchUprightWidth = kPanelWidth + 12 + 92;
inline constexpr double kTouchUprightPanelTop = 338, kTouchUprightBottom = 620;
inline constexpr Layout kTouchUpright = {
    kTouchUprightWidth,
    926,
    {{
        {"Grid", layout::kShape1.left, layout::kShape1.top, (kTouchUprightWidth - kColumn) / 2, 8,
         2, 2, 1.5},
        {"Buttons", layout::kFyllInnKnappen.at.left, layout::kFyllInnKnappen.at.top, 0,
         kTouchUprightBottom - 44, PanelScale(kPanelWidth), 1, PanelScale(kPanelWidth)},
        {"Panel", layout::kLines[0].at.x1, layout::kLines[0].at.y1, 0, kTouchUprightPanelTop,
         PanelScale(kPanelWidth), PanelScale(kPanelWidth), PanelScale(kPanelWidth)},
        Title(636),
        Legend(676),
        Picture(kTouchUprightWidth, 676),
    }},
    44,
    {kPanelWidth + 12, kTouchUprightPanelTop, 92, kTouchUprightBottom - kTouchUprightPanelTop},
    2,
    kTouchUprightWidth + 2 * kTouchGap,
    kTouchUprightBottom + kTouchGap,
};

// The CSS rules of the layouts, each as one media rule, in the order they override each other:
// upright on every compact screen; sideways on a touch screen; sideways on a compact screen from
// 740 pixels across; upright on a touch screen that holds kTouchUpright.
std::vector<std::string> Rules();

}  // namespace sudoku::web::compact
