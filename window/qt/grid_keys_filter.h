// Hands the arrows, the unit keys and the why key pressed in the window's cells to the shared
// behaviour, and carries out its answer: moves the focus, or announces; the behaviour shows a
// question itself.
#pragma once

#include <QObject>
#include <functional>
#include <string_view>

namespace sudoku::qt {

class MuligheterWindow;

class GridKeysFilter final : public QObject {
  Q_OBJECT

 public:
  using Announce = std::function<void(std::string_view words)>;
  GridKeysFilter(MuligheterWindow& window, Announce announce);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MuligheterWindow& window_;
  Announce announce_;
};

}  // namespace sudoku::qt
