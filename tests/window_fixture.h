// Helpers for driving the real Qt window in tests: typing, clicking, and closing message boxes.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "window/colour.h"
#include "window/qt/candidate_label.h"
#include "window/qt/muligheter_window.h"
#include "window/qt/qt_conversions.h"
#include "window/qt/shape_widget.h"

using sudoku::qt::CandidateLabel;
using sudoku::qt::MuligheterWindow;
using sudoku::qt::ShapeWidget;

namespace fixture {

// Design-time colours no rule of the program ever produces, so that a test can tell "never
// set" from black or green. Call before creating a window.
inline const QColor kDesignLabelColour(1, 2, 3);
inline const QColor kDesignCellColour(4, 5, 6);
inline void UseTellingPalette() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::ButtonText, kDesignLabelColour);
  palette.setColor(QPalette::Text, kDesignCellColour);
  QApplication::setPalette(palette);
}

using sudoku::qt::ToQColor;
// The colour the label draws its caption in.
inline QColor LabelColour(const QLabel* label) {
  return label->palette().color(label->foregroundRole());
}
inline QColor CellColour(const QLineEdit* cell) { return cell->palette().color(QPalette::Text); }

// Types key by key; characters beyond ASCII arrive as a keyboard layout would send them.
inline void Type(QLineEdit* cell, const QString& text) {
  QTest::keyClick(cell, Qt::Key_End);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].unicode() < 0x80) {
      QTest::keyClick(cell, text[i].toLatin1());
      continue;
    }
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
    QApplication::sendEvent(cell, &press);
    QApplication::sendEvent(cell, &release);
    i += length - 1;
  }
}

inline void Erase(QLineEdit* cell) {
  QTest::keyClick(cell, Qt::Key_End);
  while (!cell->text().isEmpty()) QTest::keyClick(cell, Qt::Key_Backspace);
}

struct SeenMessage {
  int count = 0;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Runs `act`, closing with OK every modal message box it opens, and reports what they showed.
inline SeenMessage CloseMessagesDuring(const std::function<void()>& act) {
  SeenMessage seen;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++seen.count;
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      seen.buttons = box->standardButtons();
      box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    }
  });
  closer.start(5);
  act();
  return seen;
}

inline SeenMessage ClickFill(MuligheterWindow& window) {
  return CloseMessagesDuring([&] { QTest::mouseClick(window.Fyll_inn_knappen(), Qt::LeftButton); });
}

}  // namespace fixture
