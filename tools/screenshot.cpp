// Renders the window as a user first sees it, or after a few typed givens and clicks on
// "Fyll inn sikre", and with "Hvorfor?" asked in a cell or its unit key pressed there, into a PNG
// file.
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
    std::fprintf(stderr,
                 "usage: %s OUT.png [cell=text | fill | why=cell | KEYS=cell ...]\n"
                 "KEYS: Alt and these letters in turn, as \"RR\" for where a row's digits can go\n",
                 argv[0]);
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
    QString letters = given.left(eq);
    if (letters == QStringLiteral("why")) letters = QStringLiteral("H");
    const bool asked = !letters.isEmpty() && letters.toUpper() == letters && !letters[0].isDigit();
    bool ok = false;
    const int cell = asked ? given.mid(eq + 1).toInt(&ok) : letters.toInt(&ok);
    if (eq < 0 || !ok || cell < 0 || cell > 35) {
      std::fprintf(stderr, "not cell=text, why=cell or KEYS=cell: %s\n", argv[a]);
      return 2;
    }
    if (asked) {
      // Asked once the window has the focus: its coming would close the question.
      if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window never had the focus, to ask in %d\n", cell);
        return 1;
      }
      window.Text1(cell)->setFocus();
      QApplication::processEvents();
      for (const QChar letter : letters)
        QTest::keyClick(window.Text1(cell), static_cast<Qt::Key>(letter.unicode()),
                        Qt::AltModifier);
      continue;
    }
    QTest::keyClicks(window.Text1(cell), given.mid(eq + 1));
  }
  QApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
