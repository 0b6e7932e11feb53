// Where the puzzle logic reads the 36 cell texts from: the window's cells, or any 36 strings.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logic/board.h"

namespace sudoku {

// A cell text is any string of bytes; the empty string is an empty cell.
class CellSource {
 public:
  virtual ~CellSource() = default;
  virtual std::string_view CellText(int cell) const = 0;  // cell: 0..35
};

// 36 texts held in memory, for building and trying the logic without a window.
struct CellTexts final : CellSource {
  std::array<std::string, kCellCount> texts;
  std::string_view CellText(int cell) const override { return texts.at(cell); }
};

}  // namespace sudoku
