// The board as shown, kept as one text so that a page loaded again in the same tab shows it again.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "logic/board.h"
#include "window/colour.h"
#include "window/shown_board.h"

namespace sudoku {

// What a text does not tell by itself: the looks that stay once set (a cell's step colour, a
// label's bold and colour), which fill step wrote a cell, the step count, and the focus.
struct KeptCell {
  std::string text;
  std::optional<Colour> colour;  // none: as laid out
  int filled_in_step = 0;        // 0..step_number; 0 for an empty cell
};
struct KeptLabel {
  bool bold = false;
  std::optional<Colour> colour;  // none: as laid out
};
struct KeptBoard {
  int step_number = 0;  // 0..32767
  int focus = -1;       // the cell that had the focus, 0..35; -1: none
  std::array<KeptCell, kCellCount> cells;
  std::array<KeptLabel, kCellCount> labels;
};

// The first line of every kept text; a text of another version is not read.
inline constexpr char kKeptBoardVersion[] = "Sudoku-hjelp board 1";

// The board as shown as a kept text. focus: -1..35.
std::string KeptText(const ShownBoard& shown, int step_number, int focus);

// Reads a kept text as outside input: none for any text that KeptText did not write, whatever
// its length or its numbers.
std::optional<KeptBoard> ReadKeptText(std::string_view kept);

}  // namespace sudoku
