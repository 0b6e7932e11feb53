// Where the window's lines and cells fall on the screen's own pixels at any display scale.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QtGlobal>
#include <algorithm>

namespace sudoku::qt {

// At a fractional scale (125 %, 150 %, 175 %) a one-pixel line scaled as a rectangle comes out
// one or two screen pixels wide by turns, as its edges round apart. So each line starts where
// its place rounds to and takes one width for all: the scale's rounded, at least one pixel. The
// cells fill what lies between. At 100 % and 200 % this is exactly the plain scaling.
class DevicePixels {
 public:
  explicit DevicePixels(qreal ratio) : ratio_(ratio), line_(std::max(1, qRound(ratio))) {}

  // A position in the layout's pixels, on the screen.
  int At(int pixels) const { return qRound(pixels * ratio_); }
  // How wide a line of one layout pixel is drawn.
  int Line() const { return line_; }

  // A ruling line: `at` is the rectangle it covers in layout pixels, one pixel across.
  QRect Rule(const QRect& at) const {
    return Span(At(at.left()), At(at.top()), At(at.right()) + line_, At(at.bottom()) + line_);
  }
  // A cell of the grid, `at` in layout pixels; a line of one pixel follows it to the right and
  // below, and the next cell starts where its own place rounds to.
  QRect Cell(const QRect& at) const {
    return Span(At(at.left()), At(at.top()), At(at.right() + 2) - line_,
                At(at.bottom() + 2) - line_);
  }
  // The square behind the grid, from its first and last cells as Cell() places them: an outline
  // and a line of the square's grey on every side, each one line wide.
  QRect Square(const QRect& first_cell, const QRect& last_cell) const {
    return QRect(first_cell.topLeft(), last_cell.bottomRight())
        .adjusted(-2 * line_, -2 * line_, 2 * line_, 2 * line_);
  }

 private:
  static QRect Span(int left, int top, int right_end, int bottom_end) {
    return QRect(left, top, right_end - left, bottom_end - top);
  }

  qreal ratio_;
  int line_;
};

// A frame `width` wide along the inside of `at`, as four fills: a stroked rectangle covers the
// same pixels, but under a clip of many rectangles it is drawn pixel by pixel.
inline void FillFrame(QPainter& painter, const QRect& at, int width, const QColor& colour) {
  painter.fillRect(QRect(at.left(), at.top(), at.width(), width), colour);
  painter.fillRect(QRect(at.left(), at.bottom() + 1 - width, at.width(), width), colour);
  painter.fillRect(QRect(at.left(), at.top(), width, at.height()), colour);
  painter.fillRect(QRect(at.right() + 1 - width, at.top(), width, at.height()), colour);
}

}  // namespace sudoku::qt
