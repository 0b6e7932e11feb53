// The candidate digits of every cell: the digits 1-6 found nowhere in its row, column or box.
#pragma once

#include <array>
#include <string>

#include "logic/board.h"
#include "logic/cell_source.h"
#include "logic/unit_texts.h"

namespace sudoku {

// One candidate string per cell: "1".."6" ascending, each at most once; empty for a cell
// that holds text and for an empty cell with no free digit.
using CandidateStrings = std::array<std::string, kCellCount>;

// Rebuilds the unit texts from the cells, then every cell's candidate string. A digit is
// present in a unit when its character occurs anywhere in the unit text, whatever else the
// texts hold. Costs time in proportion to the total length of the cell texts.
void ComputeCandidates(const CellSource& cells, UnitTexts& units, CandidateStrings& candidates);

}  // namespace sudoku
