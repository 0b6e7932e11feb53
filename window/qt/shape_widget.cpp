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
    surface->update(geometry());
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Draw(painter, rect());
}

void ShapeWidget::Draw(QPainter& painter, const QRect& at) const {
  // The outline along the edge's inner pixels, as fills: a stroked rectangle covers the same
  // pixels, but under a clip of many rectangles it is drawn pixel by pixel. A line is all
  // outline.
  const QColor outline = palette().color(QPalette::WindowText);
  if (at.width() <= 2 || at.height() <= 2) {
    painter.fillRect(at, outline);
    return;
  }
  painter.fillRect(at, fill_);
  painter.fillRect(QRect(at.left(), at.top(), at.width(), 1), outline);
  painter.fillRect(QRect(at.left(), at.bottom(), at.width(), 1), outline);
  painter.fillRect(QRect(at.left(), at.top(), 1, at.height()), outline);
  painter.fillRect(QRect(at.right(), at.top(), 1, at.height()), outline);
}

}  // namespace sudoku::qt
