// Renders the window as a user first sees it, or after a few typed givens and clicks on
// "Fyll inn sikre", into a PNG file.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "window/qt/muligheter_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [cell=text | fill ...]\n", argv[0]);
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
    bool ok = false;
    const int cell = given.left(eq).toInt(&ok);
    if (eq < 0 || !ok || cell < 0 || cell > 35) {
      std::fprintf(stderr, "not cell=text: %s\n", argv[a]);
      return 2;
    }
    QTest::keyClicks(window.Text1(cell), given.mid(eq + 1));
  }
  QApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
