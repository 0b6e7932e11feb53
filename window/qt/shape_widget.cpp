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
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace sudoku::qt
