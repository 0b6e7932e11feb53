// A candidate label: shows one cell's candidates, and touches Qt only when what it shows changes.
#pragma once

#include <QFont>
#include <QLabel>
#include <string_view>

#include "window/colour.h"
#include "window/label_look.h"

class CandidateLabel : public QLabel {
  Q_OBJECT

 public:
  CandidateLabel(const QString& name, std::string_view caption, const QFont& font, QWidget* parent);

  std::string_view caption() const { return look_.caption; }
  void setCaption(std::string_view caption);
  void setBold(bool bold);
  void setColour(sudoku::Colour colour);
  void centre();

 private:
  sudoku::LabelLook look_;
  QFont regular_font_;
  QFont bold_font_;
};
