// Names that tell a screen reader where a cell or a candidate label stands on the board.
#pragma once

#include <string>

#include "logic/board.h"

namespace sudoku {

// cell: 0..35; rows and columns are counted from 1, as a user counts them.
inline std::string CellAccessibleName(int cell) {
  return "Rute rad " + std::to_string(RowOf(cell)) + ", kolonne " + std::to_string(ColumnOf(cell));
}

inline std::string CandidatesAccessibleName(int label) {
  return "Muligheter rad " + std::to_string(RowOf(label)) + ", kolonne " +
         std::to_string(ColumnOf(label));
}

}  // namespace sudoku
