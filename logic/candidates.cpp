// Candidate computation from the unit texts.
#include "logic/candidates.h"

#include <string_view>

namespace sudoku {
namespace {

// Which of the digits 1-6 occur in text, bit d-1 standing for digit d. A short text is scanned
// once, byte by byte; a long one is searched once per digit, where memchr-backed find keeps it
// cheap.
unsigned DigitsIn(std::string_view text) {
  unsigned present = 0;
  if (text.size() < 64) {
    for (unsigned char c : text) {
      const unsigned d = c - static_cast<unsigned>('1');
      if (d < 6) present |= 1u << d;
    }
    return present;
  }
  for (unsigned d = 0; d < 6; ++d)
    if (text.find(static_cast<char>('1' + d)) != std::string_view::npos) present |= 1u << d;
  return present;
}

void MasksOf(const std::array<std::string, kUnitCount + 1>& texts,
             std::array<unsigned, kUnitCount + 1>& masks) {
  for (int unit = 1; unit <= kUnitCount; ++unit) masks[unit] = DigitsIn(texts[unit]);
}

}  // namespace

void ComputeCandidates(const CellSource& cells, UnitTexts& units, CandidateStrings& candidates) {
  BuildUnitTexts(cells, units);

  std::array<unsigned, kUnitCount + 1> row{}, column{}, box{};
  MasksOf(units.RowText, row);
  MasksOf(units.ColumnText, column);
  MasksOf(units.BoxText, box);

  for (int cell = 0; cell < kCellCount; ++cell) {
    std::string& out = candidates[cell];
    out.clear();
    if (!cells.CellText(cell).empty()) continue;  // a filled cell has no candidates
    const unsigned taken = row[RowOf(cell)] | column[ColumnOf(cell)] | box[BoxOf(cell)];
    for (unsigned d = 0; d < 6; ++d)
      if (!(taken & (1u << d))) out += static_cast<char>('1' + d);
  }
}

}  // namespace sudoku
