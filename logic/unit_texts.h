// The unit texts: each row's, column's and box's cell texts joined end to end.
#pragma once

#include <array>
#include <string>

#include "logic/board.h"
#include "logic/cell_source.h"

namespace sudoku {

// Slots 1..6 hold units 1..6; slot 0 is never written or read.
struct UnitTexts {
  std::array<std::string, kUnitCount + 1> RowText;
  std::array<std::string, kUnitCount + 1> ColumnText;
  std::array<std::string, kUnitCount + 1> BoxText;
};

// Rebuilds all 18 unit texts from the cells as they are now, joining texts verbatim.
void BuildUnitTexts(const CellSource& cells, UnitTexts& units);

}  // namespace sudoku
