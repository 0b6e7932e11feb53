// The open question on screen: its sentences, a line each, in a bubble at the place the
// behaviour gives it. The cells it names the window outlines itself.
#pragma once

#include <QLabel>

#include "window/colour_scheme.h"
#include "window/question.h"

namespace sudoku::qt {

// A label on the window's surface, above every other control. It is for the eye: a screen reader
// hears the same words as an announcement, once, and the focus never comes here.
class QuestionBubble final : public QLabel {
  Q_OBJECT

 public:
  explicit QuestionBubble(QWidget* window);

  void Show(const Question& question);
  void setDrawnColours(const DrawnColours& drawn);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor edge_;
};

}  // namespace sudoku::qt
