// The window's announcements: a widget no one sees, which a screen reader speaks as a
// notification each time it appears with new words, and shows on a braille display.
#pragma once

#include <QString>
#include <QWidget>

namespace sudoku::qt {

// A plain widget rather than a label: its words are for the ear and the fingers only, so they
// need no text layout, size hint or repaint on every keystroke that changes the sure cells.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void announce(const QString& words);
  const QString& text() const { return words_; }
  // The words as a piece of text inside the notification, which a screen reader brails.
  QWidget* words() const { return words_inside_; }

 protected:
  void paintEvent(QPaintEvent*) override {}  // its words are not shown; the colours show them

 private:
  QString words_;
  QWidget* words_inside_ = nullptr;
};

// The announcer's words inside it, drawing nothing: Orca puts on the braille display the text of
// the labels showing inside a notification, never the notification's own name.
class AnnouncedWords : public QWidget {
  Q_OBJECT

 public:
  explicit AnnouncedWords(Announcer* announcer);
  const QString& text() const { return static_cast<const Announcer*>(parentWidget())->text(); }

 protected:
  void paintEvent(QPaintEvent*) override {}
};

}  // namespace sudoku::qt
