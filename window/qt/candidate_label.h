// A candidate label: shows one cell's candidates as the behaviour tells it.
#pragma once

#include <QFont>
#include <QLabel>
#include <string_view>

#include "window/colour.h"
#include "window/colour_scheme.h"

namespace sudoku::qt {

class CandidateLabel : public QLabel {
  Q_OBJECT

 public:
  CandidateLabel(const QString& name, std::string_view caption, const QFont& font, QWidget* parent);

  void setCaption(std::string_view caption);
  void setBold(bool bold);
  void setColour(Colour colour);
  // The colours the label's fixed green and black are drawn in, in the current scheme.
  void setDrawnColours(const DrawnColours& drawn);
  void centre();

 private:
  QFont regular_font_;
  QFont bold_font_;
};

}  // namespace sudoku::qt
