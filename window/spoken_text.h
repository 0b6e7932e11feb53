// A cell's text as speech is to read it: digits one by one, not as a number.
#pragma once

#include <string>
#include <string_view>

namespace sudoku {

// Speech reads a run of digits as one number ("12" as twelve): a space between each two keeps
// them digits. Appends `text` so spaced to `words`.
inline void AppendSpoken(std::string_view text, std::string& words) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && is_digit(text[i - 1]) && is_digit(text[i])) words += ' ';
    words += text[i];
  }
}

}  // namespace sudoku
