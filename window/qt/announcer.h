// The window's announcements: a widget no one sees, which a screen reader speaks as a
// notification each time it appears with new words.
#pragma once

#include <QString>
#include <QWidget>

namespace sudoku::qt {

// A plain widget rather than a label: its words are for the ear only, so they need no text
// layout, size hint or repaint on every keystroke that changes the sure cells.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void announce(const QString& words);
  const QString& text() const { return words_; }

 protected:
  void paintEvent(QPaintEvent*) override {}  // its words are for the ear; the colours show them

 private:
  QString words_;
};

}  // namespace sudoku::qt
