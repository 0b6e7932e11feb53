// Where each digit that a row, column or box misses can still go, in words: for each, the unit's
// empty cells where it is still a candidate. Asked for by pressing a unit's key a second time.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "logic/board.h"
#include "window/shown_board.h"
#include "window/unit_words.h"

namespace sudoku {

struct WhereAnswer {
  // The unit's name, then one sentence for each digit it misses, digit first and ascending:
  // "Rad 2:", "1 kan stå i kolonne 2 og 4.", "4 kan bare stå i kolonne 5.", "6 har ingen plass."
  // For a unit that misses nothing: "Rad 2:", "ingen mangler." Spoken as SpokenSentences joins
  // them.
  std::vector<std::string> sentences;
  std::bitset<kCellCount> marked;  // the one place of each digit that has only one, to mark
  std::bitset<kCellCount> unit;    // the unit's cells, to outline
};

// unit: 1..6. A digit is missing as UnitWords counts it (no cell of the unit holds it anywhere in
// its text), and a cell is a place for it when the cell's candidates, from the same texts, hold it.
WhereAnswer WhereWords(const ShownBoard& board, UnitKind kind, int unit);

}  // namespace sudoku
