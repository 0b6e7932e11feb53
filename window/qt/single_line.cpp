// Cuts what is put into a cell at its first line break.
#include "window/qt/single_line.h"

#include <algorithm>

namespace sudoku::qt {

qsizetype FirstLineLength(QStringView text) {
  return std::find_if(text.cbegin(), text.cend(),
                      [](QChar c) { return c == u'\n' || c == u'\r'; }) -
         text.cbegin();
}

// A cell never holds a line break, so the first one in `input` came with what was just put in,
// which ends at the cursor. What follows the cursor stood there before and stays, as in a
// single-line box: "ab" with "X\nY" pasted between a and b becomes "aXb".
QValidator::State SingleLine::validate(QString& input, int& position) const {
  const qsizetype cut = FirstLineLength(input);
  if (cut == input.size()) return Acceptable;
  QString after_cursor = input.mid(std::max<qsizetype>(position, cut));
  after_cursor.truncate(FirstLineLength(after_cursor));
  input.truncate(cut);
  input += after_cursor;
  position = static_cast<int>(cut);
  return Acceptable;
}

}  // namespace sudoku::qt
