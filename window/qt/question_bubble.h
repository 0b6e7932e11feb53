// The answer to "Hvorfor?" on screen: its words in a bubble beside the asked cell's row, and the
// cells they name outlined, until the next key, click or change of focus.
#pragma once

#include <QLabel>
#include <bitset>
#include <functional>

#include "logic/board.h"
#include "window/colour_scheme.h"

namespace sudoku::qt {

// A label on the window's surface, above every other control. It is for the eye: a screen reader
// hears the same words as an announcement, once, and the focus never comes here.
class WhyBubble final : public QLabel {
  Q_OBJECT

 public:
  using Cells = std::bitset<kCellCount>;
  // `repaint_cells` is told the cells whose outline comes or goes.
  WhyBubble(QWidget* window, std::function<void(const Cells&)> repaint_cells);

  // Shows `words` beside `cell` (its place on the window), to the right of `grid` (the square
  // of the cells) so that it hides none of them, and outlines `marked`.
  void Ask(const QString& words, const QRect& cell, const QRect& grid, const Cells& marked);
  void Close();

  // The cells outlined while the question stands; none once it is closed.
  const Cells& marked() const { return marked_; }
  void setDrawnColours(const DrawnColours& drawn);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const Cells&)> repaint_cells_;
  Cells marked_;
  QColor edge_;
};

}  // namespace sudoku::qt
