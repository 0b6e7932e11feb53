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
  painter.fillRect(at, fill_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(at.adjusted(0, 0, -1, -1));
}

}  // namespace sudoku::qt
