// What the window shows: each cell's text and colour, each candidate label's look, the legend's
// swatches, and the words a screen reader says beside them. The behaviour holds the one copy.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "logic/board.h"
#include "window/colour.h"
#include "window/layout.h"
#include "window/step_colours.h"

namespace sudoku {

struct CellLook {
  std::string text = layout::kCellDesignText;
  std::optional<Colour> colour;  // none until a fill step sets one: the cell's laid-out colour
  int filled_in_step = 0;        // the fill step that wrote the text the cell holds; 0: none
  std::string description;       // its fill step, or an empty cell's candidates, in words
};

struct LabelLook {
  std::string caption = layout::kLabelDesignCaption;
  bool bold = false;
  std::optional<Colour> colour;  // none until first set: the label's laid-out colour
  bool centred = false;
  std::string description;  // where the label stands, and whether it shows a sure digit
};

struct ShownBoard {
  std::array<CellLook, kCellCount> cells;
  std::array<LabelLook, kCellCount> labels;
  std::array<std::optional<Colour>, kLegendSwatches> swatches;  // none: black as laid out
};

}  // namespace sudoku
