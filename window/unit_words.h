// A row, column or box in words, as a screen reader speaks it in one go: each cell's text in the
// unit's order, then the digits that the unit still lacks.
#pragma once

#include <string>
#include <vector>

#include "logic/board.h"
#include "window/shown_board.h"

namespace sudoku {

enum class UnitKind { kRow, kColumn, kBox };

// The unit of `kind` that holds `cell` (0..35), numbered 1..6 as the board tables number it.
int UnitOf(UnitKind kind, int cell);

// The cells of a unit (1..6) in the order it is read: rows left to right, columns top to bottom,
// boxes as the box table lists them.
const Members& UnitMembers(UnitKind kind, int unit);

// "Rad 2", "Kolonne 3", "Boks 4": how the words about a unit (1..6) begin.
std::string UnitName(UnitKind kind, int unit);

// The digits that no cell of the unit (1..6) holds anywhere in its text, as the candidates count
// them: "146", ascending, each once; empty when the unit misses nothing.
std::string MissingDigits(const ShownBoard& board, UnitKind kind, int unit);

// "Rad 2: 3, tom, 5, tom, tom, 2.", "Mangler 1, 4, 6." unit: 1..6. A digit is there when any cell
// of the unit holds it anywhere in its text, as the candidates count it. Shown a sentence a line.
std::vector<std::string> UnitSentences(const ShownBoard& board, UnitKind kind, int unit);

// The same as one text to speak: "Rad 2: 3, tom, 5, tom, tom, 2. Mangler 1, 4, 6."
std::string UnitWords(const ShownBoard& board, UnitKind kind, int unit);

}  // namespace sudoku
