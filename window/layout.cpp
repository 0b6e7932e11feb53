// Places of the controls that come in arrays, looked up in the layout tables.
#include "window/layout.h"

#include <algorithm>
#include <cassert>

#include "logic/board.h"

namespace sudoku::layout {

Rect CellRect(int cell) {
  assert(cell >= 0 && cell < kCellCount);
  return {kCellLeft[cell % kSide], kCellTop[cell / kSide], kCellSize, kCellSize};
}

Rect LabelRect(int label) {
  assert(label >= 0 && label < kCellCount);
  const int column = label % kSide;
  const int half = column < 3 ? 0 : 1;
  return {kLabelLeft[column], kLabelTop[label / kSide][half], kLabelWidth, kLabelHeight};
}

Rect SwatchRect(int k) {
  return {kSwatchLeft, kLegend.at(k).swatch_top, kSwatchWidth, kSwatchHeight};
}

Rect LegendCaptionRect(int k) {
  return {kLegendCaptionLeft, kLegend.at(k).caption_top, kLegendCaptionWidth, kLegendCaptionHeight};
}

Rect LineRect(const Segment& line) {
  const int left = std::min(line.x1, line.x2), top = std::min(line.y1, line.y2);
  const int one_pixel = kTwipsPerPixel;
  return {left, top, std::max(line.x1, line.x2) - left + one_pixel,
          std::max(line.y1, line.y2) - top + one_pixel};
}

bool IsShaded(int cell) {
  // std::find rather than the ranges one: Emscripten's libc++ lacks the latter.
  return std::find(kShadedBoxes.begin(), kShadedBoxes.end(), BoxOf(cell)) != kShadedBoxes.end();
}

}  // namespace sudoku::layout
