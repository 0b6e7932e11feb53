// What the two start-up programs share: ending at the first paint, and counting the controls.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace sudoku::bench {

// Ends the program once its window's first paint has been handled. The top-level window is
// painted first in a repaint and its children within the same one, so a quit queued from its
// paint event runs only after the whole window has been drawn and flushed.
class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(QWidget& window) : QObject(&window) {
    window.installEventFilter(this);
    // A window that is never painted must not hang the timing run.
    QTimer::singleShot(10'000, this, [] { QCoreApplication::exit(1); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

// Prints the window's direct children by kind, so the two programs can be seen to match.
inline void PrintControls(const QWidget& window) {
  int edits = 0, labels = 0, buttons = 0, others = 0;
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<const QLineEdit*>(child))
      ++edits;
    else if (qobject_cast<const QLabel*>(child))
      ++labels;
    else if (qobject_cast<const QPushButton*>(child))
      ++buttons;
    else
      ++others;
  }
  std::printf("%d line edits, %d labels, %d push buttons, %d other widgets\n", edits, labels,
              buttons, others);
}

// The common end of both programs: with --count, print the controls; otherwise show the
// window maximised and run until its first paint.
inline int Run(QCoreApplication& app, QWidget& window, int argc, char* argv[]) {
  if (argc > 1 && std::strcmp(argv[1], "--count") == 0) {
    PrintControls(window);
    return 0;
  }
  new QuitAfterFirstPaint(window);
  window.showMaximized();
  return app.exec();
}

}  // namespace sudoku::bench
