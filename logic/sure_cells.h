// Sure cells: empty cells with exactly one candidate, and the fill-in of all of them at once.
#pragma once

#include <string>
#include <string_view>

#include "logic/board.h"
#include "logic/candidates.h"

namespace sudoku {

// A one-character candidate string belongs to an empty cell and names its only digit.
inline bool IsSure(std::string_view candidates) { return candidates.size() == 1; }

// Fills every cell that is sure in `candidates` as they stand now, in ascending cell order:
// calls fill(cell, digit) and then empties that cell's candidate string. Nothing is
// recomputed in between, so cells that become sure through these fills wait for the next
// step. Returns whether any cell was sure.
template <typename Fill>
bool FillSureCells(CandidateStrings& candidates, Fill&& fill) {
  bool found = false;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!IsSure(candidates[cell])) continue;
    found = true;
    const std::string digit = candidates[cell];  // fill() may run code that reads candidates
    fill(cell, std::string_view(digit));
    candidates[cell].clear();
  }
  return found;
}

}  // namespace sudoku
