// A filled rectangle with a one-pixel outline in the window-text colour; also serves as a line.
#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace sudoku::qt {

class ShapeWidget : public QWidget {
  Q_OBJECT

 public:
  ShapeWidget(const QString& name, const QColor& fill, QWidget* parent);

  QColor fillColour() const { return fill_; }
  void setFillColour(const QColor& fill);

  // Draws the shape for a parent that paints it (its updates are then off), at `at` in the
  // painter's units with an outline `outline` wide: the parent places it on the screen's pixels.
  void PaintOnParent(QPainter& painter, const QRect& at, int outline) const {
    Draw(painter, at, outline);
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Draw(QPainter& painter, const QRect& at, int outline) const;

  QColor fill_;
};

}  // namespace sudoku::qt
