// Renders the window as a user first sees it, or after a few typed givens and clicks on
// "Fyll inn sikre", and with "Hvorfor?" asked in a cell, into a PNG file.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "window/qt/muligheter_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [cell=text | fill | why=cell ...]\n", argv[0]);
    return 2;
  }
  sudoku::qt::MuligheterWindow window;
  window.show();
  for (int a = 2; a < argc; ++a) {
    const QString given = QString::fromLocal8Bit(argv[a]);
    if (given == QStringLiteral("fill")) {
      QTest::mouseClick(window.Fyll_inn_knappen(), Qt::LeftButton);
      continue;
    }
    const qsizetype eq = given.indexOf(u'=');
    const bool why = given.left(eq) == QStringLiteral("why");
    bool ok = false;
    const int cell = why ? given.mid(eq + 1).toInt(&ok) : given.left(eq).toInt(&ok);
    if (eq < 0 || !ok || cell < 0 || cell > 35) {
      std::fprintf(stderr, "not cell=text or why=cell: %s\n", argv[a]);
      return 2;
    }
    if (why) {
      // Asked once the window has the focus: its coming would close the question.
      if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window never had the focus, to ask why=%d in\n", cell);
        return 1;
      }
      window.Text1(cell)->setFocus();
      QApplication::processEvents();
      QTest::keyClick(window.Text1(cell), Qt::Key_H, Qt::AltModifier);
      continue;
    }
    QTest::keyClicks(window.Text1(cell), given.mid(eq + 1));
  }
  QApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
