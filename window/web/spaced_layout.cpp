// The rules of the window with the reader's text spacing, as CSS that applies while the window
// carries the class kClass: the boxes' growth and the regions' drops in the custom properties
// that the layouts' places take (--grow-left, --grow-up, --grow-right, --grow-down, --drop).
#include "window/web/spaced_layout.h"

#include <cstdio>

#include "logic/board.h"
#include "window/web/picture.h"
#include "window/web/screens.h"

namespace sudoku::web::spaced {

namespace {

using layout::Px;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string Spaced(const std::string& selector) {
  return std::string("#Muligheter.") + kClass + " > " + selector;
}

// A candidate label reaches up to the panel's line above it and down to the one below, and
// its caption stands in the middle, on two lines where one is too short. Labels with the same
// room share a rule.
void AddCandidateLabelRules(std::vector<std::string>& rules) {
  struct Room {
    int above, below;
    std::string ids;
  };
  std::vector<Room> rooms;
  for (int i = 0; i < kCellCount; ++i) {
    const layout::Rect at = layout::LabelRect(i);
    const int top = Px(at.top), bottom = Px(at.top + at.height);
    int above = 0, below = 1 << 20;
    for (const layout::NamedLine& line : layout::kLines) {
      if (line.at.y1 != line.at.y2) continue;
      const int y = Px(line.at.y1);
      if (y <= top && y > above) above = y;
      if (y >= bottom && y < below) below = y;
    }
    // Over the lines themselves too: they are drawn over the label, and its lines of text keep
    // their glyphs clear of them.
    Room room{top - above, below - bottom + 1, {}};
    Room* same = nullptr;
    for (Room& known : rooms)
      if (known.above == room.above && known.below == room.below) same = &known;
    if (!same) same = &rooms.emplace_back(room);
    same->ids += (same->ids.empty() ? "#Mulighter_" : ", #Mulighter_") + std::to_string(i);
  }
  rules.push_back(Spaced(".Mulighter") +
                  " { display: flex; flex-direction: column; justify-content: safe center; }");
  for (const Room& room : rooms) {
    rules.push_back(Spaced(":is(" + room.ids + ")") +
                    " { --grow-up: " + std::to_string(room.above) +
                    "; --grow-down: " + std::to_string(room.below) + "; }");
  }
}

}  // namespace

std::vector<std::string> Rules() {
  const int title_right = Px(layout::kImage1.left) - 4;  // short of the picture
  const int title_narrower = Px(layout::kLabel2.left + layout::kLabel2.width) - title_right;
  std::vector<std::string> rules = {
      Spaced(".Label") + " { white-space: pre-wrap; overflow-wrap: anywhere; }",
      Spaced(".Label1") + " { text-align: right; --grow-left: " + std::to_string(kLegendReach) +
          "; --grow-right: " + std::to_string(-kLegendShortOfSwatch) + "; --grow-down: " +
          std::to_string(kLegendRowPitch - Px(layout::kLegendCaptionHeight)) + "; }",
      Spaced(".Title") + " { --grow-down: " + std::to_string(kTitleGrowth) + "; }",
      // As laid out, the title takes its two lines above the rest, which drops by as much; the
      // picture beside them stays.
      "@media not (" + screens::Compact() + " or " + screens::Touch() + ") {\n" +
          Spaced(":is(.Grid, .Buttons, .Panel, .Legend)") +
          " { --drop: " + std::to_string(kTitleGrowth) + "; }\n" + Spaced(".Title") +
          " { --grow-right: " + std::to_string(-title_narrower) + "; }\n}",
  };
  AddCandidateLabelRules(rules);
  return rules;
}

std::string LayoutRules(const compact::Layout& layout) {
  // The title's growth, in the block's pixels, drops the legend and the picture that follow it;
  // the legend moves right by as much as its captions reach left.
  const compact::Region& title = layout.regions[3];  // grid, buttons, panel, title, legend, picture
  const compact::Region& picture = layout.regions[5];
  const double drop = kTitleGrowth * title.scale_y;
  double picture_drop = drop;
  // The legend, captions and swatches, as wide as it now is; the picture goes below it where it
  // would stand beside it.
  const double legend_right =
      kLegendReach + Px(layout::kSwatchLeft + layout::kSwatchWidth - layout::kLegendCaptionLeft);
  if (picture.to_left < legend_right + 8) {
    const double legend_height =
        Px(layout::kLegend.back().caption_top - layout::kLegend.front().caption_top) +
        kLegendRowPitch;
    picture_drop += legend_height + 8;
  }
  return Spaced(".Legend") + " { --to-left: " + std::to_string(kLegendReach) +
         "; --drop: " + Number(drop) + "; }\n" + Spaced(".Picture") +
         " { --drop: " + Number(picture_drop / picture.scale_y) + "; }\n";
}

}  // namespace sudoku::web::spaced
