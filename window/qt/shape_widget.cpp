// Paints a shape of the window's surface: the dark square, a legend swatch or a ruling line.
#include "window/qt/shape_widget.h"

#include <QPainter>

#include "window/qt/device_pixels.h"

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
  // The outline along the edge's inner pixels. A line is all outline.
  const QColor outline = palette().color(QPalette::WindowText);
  const int w = outline_width;
  if (at.width() <= 2 * w || at.height() <= 2 * w) {
    painter.fillRect(at, outline);
    return;
  }
  painter.fillRect(at, fill_);
  FillFrame(painter, at, w, outline);
}

}  // namespace sudoku::qt
