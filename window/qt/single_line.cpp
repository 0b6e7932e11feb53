// Cuts a cell's text at its first line break.
#include "window/qt/single_line.h"

#include <algorithm>

namespace sudoku::qt {

QValidator::State SingleLine::validate(QString& input, int& position) const {
  const auto is_break = [](QChar c) { return c == u'\n' || c == u'\r'; };
  const auto first = std::find_if(input.cbegin(), input.cend(), is_break);
  if (first != input.cend()) {
    input.truncate(first - input.cbegin());
    position = std::min(position, static_cast<int>(input.size()));
  }
  return Acceptable;
}

}  // namespace sudoku::qt
