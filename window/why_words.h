// Why a cell has the candidates it has, in words: for each digit it cannot take, the unit that
// already holds it and where in that unit it stands; for a filled cell, where its digits stand
// again. Said when the user asks ("Hvorfor?", Alt+H) and shown beside the cell.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "logic/board.h"
#include "window/shown_board.h"

namespace sudoku {

struct WhyAnswer {
  // The cell's own sentence, then one for each unit: spoken joined by spaces, shown a line each.
  std::vector<std::string> sentences;
  std::bitset<kCellCount> marked;  // the cells that the words name, to be marked on screen
};

// cell: 0..35. A digit stands in a cell when its character occurs anywhere in the cell's text,
// as the candidates count it, so a peer holding "12" is named for both 1 and 2. A digit an empty
// cell cannot take is named with the first unit that holds it; a filled cell's digit with every
// unit where it stands again.
WhyAnswer WhyWords(const ShownBoard& board, int cell);

}  // namespace sudoku
