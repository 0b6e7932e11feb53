// Paints a shape of the window's surface: the dark square, a legend swatch or a ruling line.
#include "window/qt/shape_widget.h"

#include <QPainter>

namespace sudoku::qt {

ShapeWidget::ShapeWidget(const QString& name, const QColor& fill, QWidget* parent)
    : QWidget(parent), fill_(fill) {
  setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setFillColour(const QColor& fill) {
  if (fill == fill_) return;
  fill_ = fill;
  if (updatesEnabled())
    update();
  else if (QWidget* surface = parentWidget())
    surface->update(geometry().adjusted(-2, -2, 2, 2));  // as snapped, it may reach past it
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Draw(painter, rect(), 1);
}

void ShapeWidget::Draw(QPainter& painter, const QRect& at, int outline_width) const {
  // The outline along the edge's inner pixels, as fills: a stroked rectangle covers the same
  // pixels, but under a clip of many rectangles it is drawn pixel by pixel. A line is all
  // outline.
  const QColor outline = palette().color(QPalette::WindowText);
  const int w = outline_width;
  if (at.width() <= 2 * w || at.height() <= 2 * w) {
    painter.fillRect(at, outline);
    return;
  }
  painter.fillRect(at, fill_);
  painter.fillRect(QRect(at.left(), at.top(), at.width(), w), outline);
  painter.fillRect(QRect(at.left(), at.bottom() + 1 - w, at.width(), w), outline);
  painter.fillRect(QRect(at.left(), at.top(), w, at.height()), outline);
  painter.fillRect(QRect(at.right() + 1 - w, at.top(), w, at.height()), outline);
}

}  // namespace sudoku::qt
