// The boards the benchmarks run on: empty, a typical half-filled puzzle, and very long cell texts.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "logic/board.h"

namespace sudoku::bench {

// A plausible puzzle with 18 givens, row by row, '.' for an empty cell. Its first fill-in step
// finds 7 sure cells, and steps go on until the board is full.
inline constexpr std::string_view kTypicalGivens =
    "1..4.6"
    "4.6.2."
    ".3..64"
    "5.4.3."
    ".1..4."
    "6.53.2";

inline constexpr int kTypedCell = 1;  // an empty cell of the typical board, where a key is struck
inline constexpr int kLongCell = 27;  // another empty cell, which the long-text boards fill

// The typical board's 36 texts: "" for an empty cell, else its one digit.
inline std::array<std::string, kCellCount> TypicalTexts() {
  std::array<std::string, kCellCount> texts;
  for (int i = 0; i < kCellCount; ++i)
    if (kTypicalGivens[i] != '.') texts[i] = std::string(1, kTypicalGivens[i]);
  return texts;
}

// length characters of letters with each digit 1-6 once, spread out: digit d stands at d/7 of
// the length, so finding all six means reading most of the text.
inline std::string LongText(std::size_t length) {
  std::string text(length, ' ');
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
  for (int d = 1; d <= 6 && length >= 7; ++d) text[length * d / 7] = static_cast<char>('0' + d);
  return text;
}

}  // namespace sudoku::bench
