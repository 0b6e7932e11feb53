// A filled rectangle with a one-pixel outline in the window-text colour; also serves as a line.
#pragma once

#include <QColor>
#include <QWidget>

namespace sudoku::qt {

class ShapeWidget : public QWidget {
  Q_OBJECT

 public:
  ShapeWidget(const QString& name, const QColor& fill, QWidget* parent);

  QColor fillColour() const { return fill_; }
  void setFillColour(const QColor& fill);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
};

}  // namespace sudoku::qt
