// What Qt hands a screen reader as a candidate label's name: its caption, character for
// character. The reading over AT-SPI itself is tests/atspi/test_window_over_atspi.py.
#include <QAccessible>
#include <QtTest>

#include "tests/window_fixture.h"

class WindowAccessibility : public QObject {
  Q_OBJECT

 private slots:
  // Typed text shows on the cell's label as typed, and is read as shown.
  void CaptionIsTheLabelsNameAsShown_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("digits") << "12";
    QTest::newRow("an ampersand, no mnemonic") << "1&2";
    QTest::newRow("markup, shown as typed") << "<b>3</b>";
    QTest::newRow("letters beyond ASCII") << QString::fromUtf8("æøå");
  }
  void CaptionIsTheLabelsNameAsShown() {
    QFETCH(QString, typed);
    MuligheterWindow window;
    fixture::Type(window.Text1(0), typed);
    QCOMPARE(window.Mulighter(0)->text(), typed);
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(window.Mulighter(0));
    QCOMPARE(label->text(QAccessible::Name), typed);
    QCOMPARE(label->role(), QAccessible::StaticText);
  }

  // A cell with no candidate left: its label is empty, and a screen reader says nothing for it
  // rather than some other text of the window.
  void EmptyCaptionIsAnEmptyName() {
    MuligheterWindow window;
    for (int cell = 1; cell <= 5; ++cell)
      fixture::Type(window.Text1(cell), QString::number(cell));  // row 1, columns 2 to 6
    fixture::Type(window.Text1(6), QStringLiteral("6"));         // row 2, column 1
    QCOMPARE(window.Mulighter(0)->text(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(window.Mulighter(0))->text(QAccessible::Name),
             QString());
  }
};

QTEST_MAIN(WindowAccessibility)
#include "test_window_accessibility.moc"
