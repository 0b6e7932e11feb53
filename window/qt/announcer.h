// The window's announcements: a label no one sees, which a screen reader speaks as a notification
// each time it appears with new words.
#pragma once

#include <QLabel>

namespace sudoku::qt {

class Announcer : public QLabel {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void announce(const QString& words);

 protected:
  void paintEvent(QPaintEvent*) override {}  // its words are for the ear; the colours show them
};

}  // namespace sudoku::qt
