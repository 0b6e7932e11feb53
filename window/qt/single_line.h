// Keeps a cell to one line, as a single-line box does: of a text put into it with line breaks,
// only what precedes the first break goes in.
#pragma once

#include <QStringView>
#include <QValidator>

namespace sudoku::qt {

// How much of `text` a cell takes: what precedes its first line break (CR or LF), or all of it.
qsizetype FirstLineLength(QStringView text);

// A QLineEdit otherwise keeps pasted or programmatically set line breaks.
class SingleLine final : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};

}  // namespace sudoku::qt
