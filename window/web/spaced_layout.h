// The window with the reader's own text spacing (line height 1.5, letter spacing 0.12 em, word
// spacing 0.16 em, as a user style sheet or a bookmarklet sets it): each text's box grows into
// the room around it, its text wraps, and the regions below a grown text drop to make room.
#pragma once

#include <string>
#include <vector>

#include "window/layout.h"
#include "window/web/compact_layout.h"

namespace sudoku::web::spaced {

// The page tells such spacing by a probe's computed style, and marks the window with this class.
inline constexpr char kClass[] = "Spaced";

// Pixels of the window's layout. The title takes two lines of 1.5 times its font, with 4 to spare.
inline constexpr int kTitleGrowth =
    2 * 3 * layout::kTitleFont.pixels / 2 - layout::Px(layout::kLabel2.height) + 4;
// A legend caption reaches left to a pixel short of the dark square, ends 4 pixels short of its
// swatch, right-aligned, and reaches down to the next caption.
inline constexpr int kLegendReach = layout::Px(layout::kLegendCaptionLeft) -
                                    layout::Px(layout::kShape1.left + layout::kShape1.width) - 1;
inline constexpr int kLegendShortOfSwatch =
    layout::Px(layout::kLegendCaptionLeft + layout::kLegendCaptionWidth - layout::kSwatchLeft) + 4;
inline constexpr int kLegendRowPitch =
    layout::Px(layout::kLegend[1].caption_top - layout::kLegend[0].caption_top);

// Rules for every layout, and those of the window as laid out.
std::vector<std::string> Rules();
// Rules of a compact or a touch layout, within its media rule.
std::string LayoutRules(const compact::Layout& layout);

}  // namespace sudoku::web::spaced
