// A row, column or box in words, as a screen reader speaks it in one go: each cell's text in the
// unit's order, then the digits that the unit still lacks.
#pragma once

#include <string>

#include "window/shown_board.h"

namespace sudoku {

enum class UnitKind { kRow, kColumn, kBox };

// The unit of `kind` that holds `cell` (0..35), numbered 1..6 as the board tables number it.
int UnitOf(UnitKind kind, int cell);

// "Rad 2: 3, tom, 5, tom, tom, 2. Mangler 1, 4, 6." unit: 1..6. A digit is there when any cell of
// the unit holds it anywhere in its text, as the candidates count it.
std::string UnitWords(const ShownBoard& board, UnitKind kind, int unit);

}  // namespace sudoku
