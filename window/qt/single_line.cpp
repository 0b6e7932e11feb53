// Cuts what is put into a cell at its first line break.
#include "window/qt/single_line.h"

#include <algorithm>

namespace sudoku::qt {

namespace {

bool IsBreak(QChar c) { return c == u'\n' || c == u'\r'; }

}  // namespace

// A cell never holds a line break, so the first one in `input` came with what was just put in,
// which ends at the cursor. What follows the cursor stood there before and stays, as in a
// single-line box: "ab" with "X\nY" pasted between a and b becomes "aXb".
QValidator::State SingleLine::validate(QString& input, int& position) const {
  const auto first = std::find_if(input.cbegin(), input.cend(), IsBreak);
  if (first == input.cend()) return Acceptable;
  const qsizetype cut = first - input.cbegin();
  QString after_cursor = input.mid(std::max<qsizetype>(position, cut));
  after_cursor.truncate(std::find_if(after_cursor.cbegin(), after_cursor.cend(), IsBreak) -
                        after_cursor.cbegin());
  input.truncate(cut);
  input += after_cursor;
  position = static_cast<int>(cut);
  return Acceptable;
}

}  // namespace sudoku::qt
