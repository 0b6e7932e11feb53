// What a screen reader learns of the board: where each cell and label stands, and what it holds.
#include <QAccessible>
#include <QtTest>

#include "tests/window_fixture.h"

namespace {

QString Read(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible ? accessible->text(kind) : QStringLiteral("<none>");
}

}  // namespace

class WindowAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void NamesSayWhere_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("label");
    QTest::newRow("top left") << 0 << "Rute rad 1, kolonne 1"
                              << "Muligheter rad 1, kolonne 1";
    QTest::newRow("row 2, column 4") << 9 << "Rute rad 2, kolonne 4"
                                     << "Muligheter rad 2, kolonne 4";
    QTest::newRow("bottom right") << 35 << "Rute rad 6, kolonne 6"
                                  << "Muligheter rad 6, kolonne 6";
  }
  void NamesSayWhere() {
    QFETCH(int, index);
    QFETCH(QString, cell);
    QFETCH(QString, label);
    MuligheterWindow window;
    QCOMPARE(Read(window.Text1(index), QAccessible::Name), cell);
    QCOMPARE(Read(window.Mulighter(index), QAccessible::Name), label);
    QCOMPARE(QAccessible::queryAccessibleInterface(window.Mulighter(index))->role(),
             QAccessible::StaticText);
  }

  void ValuesFollowTheBoard() {
    MuligheterWindow window;
    window.show();
    QCOMPARE(Read(window.Mulighter(5), QAccessible::Value), QStringLiteral("123456"));
    fixture::Type(window.Text1(0), QStringLiteral("3"));
    QCOMPARE(Read(window.Text1(0), QAccessible::Value), QStringLiteral("3"));
    QCOMPARE(Read(window.Mulighter(0), QAccessible::Value), QStringLiteral("3"));
    QCOMPARE(Read(window.Mulighter(5), QAccessible::Value), QStringLiteral("12456"));
    QCOMPARE(Read(window.Mulighter(5), QAccessible::Name),
             QStringLiteral("Muligheter rad 1, kolonne 6"));
  }

  void ButtonsAreNamedByTheirCaptions() {
    MuligheterWindow window;
    QCOMPARE(Read(window.Fyll_inn_knappen(), QAccessible::Name), QStringLiteral("Fyll inn sikre"));
    QCOMPARE(Read(window.Puss_ut_knappen(), QAccessible::Name), QStringLiteral("Puss ut"));
  }
};

QTEST_MAIN(WindowAccessibility)
#include "test_window_accessibility.moc"
