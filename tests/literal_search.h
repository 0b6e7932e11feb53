// The candidate search written out step by step as the program's rules state it, to check the
// program's own computation against: slow, plainly right, and standard library only.
#pragma once

#include <string>

#include "logic/candidates.h"
#include "logic/cell_source.h"

namespace literal {

// Every cell's peer text is searched once for every digit. Rows, columns and boxes come from
// their formulas here, independent of the program's unit and cell tables.
inline sudoku::CandidateStrings ReferenceCandidates(const sudoku::CellTexts& board) {
  using sudoku::kCellCount;
  auto join = [&](auto in_unit) {
    std::string text;
    for (int cell = 0; cell < kCellCount; ++cell)
      if (in_unit(cell)) text += board.texts[cell];
    return text;
  };
  sudoku::CandidateStrings out;
  for (int i = 0; i < kCellCount; ++i) {
    const int r = i / 6 + 1, c = i - 6 * (r - 1) + 1, b = 2 * ((r - 1) / 2) + (c - 1) / 3 + 1;
    auto row = [&](int j) { return j / 6 + 1 == r; };
    auto column = [&](int j) { return j % 6 + 1 == c; };
    auto box = [&](int j) { return 2 * ((j / 6) / 2) + (j % 6) / 3 + 1 == b; };
    // The peer text, built once for the six digits: it is the same for each.
    const std::string peers = join(row) + join(column) + join(box);
    for (int d = 1; d <= 6; ++d) {
      const std::string t = std::to_string(d);
      if (board.texts[i].empty() && peers.find(t) == std::string::npos) out[i] += t;
    }
  }
  return out;
}

}  // namespace literal
