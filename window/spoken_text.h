// Words as speech is to read them: a cell's text digit by digit, not as a number, and an
// answer's sentences as one text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The sentences as one text, as a screen reader hears them: joined by spaces. A bubble shows the
// same sentences a line each.
inline std::string SpokenSentences(const std::vector<std::string>& sentences) {
  std::string words;
  for (const std::string& sentence : sentences) {
    if (!words.empty()) words += ' ';
    words += sentence;
  }
  return words;
}

}  // namespace sudoku
