// What a screen reader says of a cell or a candidate label: where it stands on the board, and in
// words what its colour tells.
#pragma once

#include <string>

#include "logic/board.h"

namespace sudoku {

// cell: 0..35; rows and columns are counted from 1, as a user counts them.
inline std::string CellAccessibleName(int cell) {
  return "Rute rad " + std::to_string(RowOf(cell)) + ", kolonne " + std::to_string(ColumnOf(cell));
}

// A cell coloured by a fill step says which step it was.
inline std::string FilledInStepWords(int step) { return "fylt inn i steg " + std::to_string(step); }

// A label's description: its place, and "sikker" while it shows in the sure-digit green.
inline std::string CandidatesDescription(int label, bool sure) {
  return "Muligheter rad " + std::to_string(RowOf(label)) + ", kolonne " +
         std::to_string(ColumnOf(label)) + (sure ? ", sikker" : "");
}

}  // namespace sudoku
