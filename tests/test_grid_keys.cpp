// The grid's keys: where each arrow leads from a cell and what a unit key says, read from the
// shared behaviour; then the Qt window carrying them out, as a user at the keyboard meets them.
#include <QAccessible>
#include <QtTest>

#include "logic/board.h"
#include "tests/heard_announcements.h"
#include "tests/window_fixture.h"
#include "window/grid_keys.h"
#include "window/shown_board.h"
#include "window/unit_words.h"

using sudoku::CellAt;
using sudoku::CellCaret;
using sudoku::GridKey;
using sudoku::KeyAnswer;
using sudoku::ShownBoard;

Q_DECLARE_METATYPE(sudoku::GridKey)

namespace {

// A board as shown, with the given texts: cell index and text.
ShownBoard BoardWith(std::initializer_list<std::pair<int, const char*>> texts) {
  ShownBoard board;
  for (auto& cell : board.cells) cell.text.clear();
  for (const auto& [cell, text] : texts) board.cells[cell].text = text;
  return board;
}

}  // namespace

class GridKeys : public QObject {
  Q_OBJECT

 private slots:
  void ArrowLeadsTo_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<GridKey>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("words");
    const QString none, edge = QStringLiteral("Kant");
    // Up and Down move whatever the caret does.
    QTest::newRow("down a column") << 0 << GridKey::kDown << 1 << 2 << 0 << true << 6 << none;
    QTest::newRow("up a column") << CellAt(4, 5) << GridKey::kUp << 0 << 0 << 0 << true
                                 << CellAt(3, 5) << none;
    QTest::newRow("up from the top row") << 2 << GridKey::kUp << 0 << 0 << 0 << true << -1 << edge;
    QTest::newRow("down from the bottom row")
        << CellAt(6, 4) << GridKey::kDown << 0 << 0 << 0 << true << -1 << edge;
    // An empty cell moves on at once.
    QTest::newRow("right from an empty cell")
        << 0 << GridKey::kRight << 0 << 0 << 0 << true << 1 << none;
    QTest::newRow("left from an empty cell")
        << 7 << GridKey::kLeft << 0 << 0 << 0 << true << 6 << none;
    QTest::newRow("left at the left edge")
        << 12 << GridKey::kLeft << 0 << 0 << 0 << true << -1 << edge;
    QTest::newRow("right at the right edge, never wrapping")
        << 5 << GridKey::kRight << 0 << 0 << 0 << true << -1 << edge;
    // In a text, Left and Right move the caret until it can go no further.
    QTest::newRow("left inside a text")
        << 7 << GridKey::kLeft << 1 << 2 << 0 << false << -1 << none;
    QTest::newRow("right inside a text")
        << 7 << GridKey::kRight << 1 << 2 << 0 << false << -1 << none;
    QTest::newRow("right at the text's start")
        << 7 << GridKey::kRight << 0 << 2 << 0 << false << -1 << none;
    QTest::newRow("left at the text's start")
        << 7 << GridKey::kLeft << 0 << 2 << 0 << true << 6 << none;
    QTest::newRow("right at the text's end")
        << 7 << GridKey::kRight << 2 << 2 << 0 << true << 8 << none;
    QTest::newRow("left with part selected")
        << 7 << GridKey::kLeft << 0 << 3 << 1 << false << -1 << none;
    QTest::newRow("right with part selected")
        << 7 << GridKey::kRight << 3 << 3 << 2 << false << -1 << none;
    // As after Tab or an arrow.
    QTest::newRow("left with all selected")
        << 7 << GridKey::kLeft << 3 << 3 << 3 << true << 6 << none;
    QTest::newRow("right with all selected")
        << 7 << GridKey::kRight << 0 << 3 << 3 << true << 8 << none;
  }
  void ArrowLeadsTo() {
    QFETCH(int, cell);
    QFETCH(GridKey, key);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(int, selected);
    const CellCaret caret{static_cast<std::size_t>(position), static_cast<std::size_t>(length),
                          static_cast<std::size_t>(selected)};
    const KeyAnswer answer = sudoku::Text1_KeyDown(BoardWith({}), cell, key, caret);
    QTEST(answer.handled, "handled");
    QTEST(answer.focus, "focus");
    QTEST(QString::fromStdString(answer.words), "words");
  }

  // Cell (6, 6) is ten arrows from (1, 1); the words name what the unit holds and lacks.
  void TenArrowsCrossTheGrid() {
    const ShownBoard board = BoardWith({});
    int cell = 0;
    for (GridKey key : {GridKey::kRight, GridKey::kDown}) {
      for (int step = 0; step < 5; ++step)
        cell = sudoku::Text1_KeyDown(board, cell, key, CellCaret{}).focus;
    }
    QCOMPARE(cell, 35);
  }

  void UnitKeySays_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<GridKey>("key");
    QTest::addColumn<QString>("words");
    // The board below: row 2 is 3 _ 5 _ _ 2; column 4, top to bottom, 6 _ 4 12 x7 4; box 1 (rows
    // 1-2, columns 1-3) 1 _ _ over 3 _ 5; box 4 (rows 3-4, columns 4-6) 4 _ _ over 12 _ _.
    QTest::newRow("a row, left to right")
        << CellAt(2, 5) << GridKey::kReadRow << "Rad 2: 3, tom, 5, tom, tom, 2. Mangler 1, 4, 6.";
    QTest::newRow("a column, top to bottom, several digits apart")
        << CellAt(5, 4) << GridKey::kReadColumn
        << "Kolonne 4: 6, tom, 4, 1 2, x7, 4. Mangler 3, 5.";
    QTest::newRow("a box, upper row then lower")
        << CellAt(2, 2) << GridKey::kReadBox << "Boks 1: 1, tom, tom, 3, tom, 5. Mangler 2, 4, 6.";
    QTest::newRow("a box of the middle band, on the right")
        << CellAt(4, 6) << GridKey::kReadBox
        << "Boks 4: 4, tom, tom, 1 2, tom, tom. Mangler 3, 5, 6.";
    QTest::newRow("a row that lacks nothing")
        << CellAt(6, 1) << GridKey::kReadRow << "Rad 6: 1, 2, 3, 4, 5, 6 6. Ingen mangler.";
    QTest::newRow("one cell of two digits counts for both")
        << CellAt(4, 1) << GridKey::kReadRow
        << "Rad 4: tom, tom, tom, 1 2, tom, tom. Mangler 3, 4, 5, 6.";
  }
  void UnitKeySays() {
    QFETCH(int, cell);
    QFETCH(GridKey, key);
    const ShownBoard board = BoardWith({{CellAt(1, 1), "1"},
                                        {CellAt(1, 4), "6"},
                                        {CellAt(2, 1), "3"},
                                        {CellAt(2, 3), "5"},
                                        {CellAt(2, 6), "2"},
                                        {CellAt(3, 4), "4"},
                                        {CellAt(4, 4), "12"},
                                        {CellAt(5, 4), "x7"},
                                        {CellAt(6, 1), "1"},
                                        {CellAt(6, 2), "2"},
                                        {CellAt(6, 3), "3"},
                                        {CellAt(6, 4), "4"},
                                        {CellAt(6, 5), "5"},
                                        {CellAt(6, 6), "66"}});
    const KeyAnswer answer = sudoku::Text1_KeyDown(board, cell, key, CellCaret{});
    QVERIFY(answer.handled);
    QCOMPARE(answer.focus, -1);
    QTEST(QString::fromStdString(answer.words), "words");
  }

  // The Qt window: an arrow moves the focus and selects the whole text, so that typing replaces
  // it; a unit key types nothing and is heard; the edge is heard and keeps the focus.
  void WindowCarriesOutTheKeys() {
    MuligheterWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    HeardAnnouncements heard(window);
    fixture::Type(window.Text1(6), QStringLiteral("3"));
    window.Text1(0)->setFocus();
    heard.Take();

    QTest::keyClick(window.Text1(0), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), window.Text1(6));
    QCOMPARE(window.Text1(6)->selectedText(), QStringLiteral("3"));

    QTest::keyClick(window.Text1(6), Qt::Key_R, Qt::AltModifier);
    QTest::keyClick(window.Text1(6), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(window.Text1(6)->text(), QStringLiteral("3"));
    QCOMPARE(heard.Take(),
             QStringList({"Rad 2: 3, tom, tom, tom, tom, tom. Mangler 1, 2, 4, 5, 6.",
                          "Boks 1: tom, tom, tom, 3, tom, tom. Mangler 1, 2, 4, 5, 6."}));

    QTest::keyClick(window.Text1(6), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), window.Text1(6));
    QCOMPARE(heard.Take(), QStringList({"Kant"}));

    // The whole text still selected: typing replaces it, then the caret at its end moves on.
    QTest::keyClick(window.Text1(6), Qt::Key_4);
    QCOMPARE(window.Text1(6)->text(), QStringLiteral("4"));
    QTest::keyClick(window.Text1(6), Qt::Key_Left);
    QCOMPARE(window.Text1(6)->cursorPosition(), 0);  // the caret moved within the text
    QTest::keyClick(window.Text1(6), Qt::Key_Right);
    QTest::keyClick(window.Text1(6), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), window.Text1(7));

    // Shift keeps its meaning: Shift+Right selects.
    fixture::Type(window.Text1(7), QStringLiteral("56"));
    QTest::keyClick(window.Text1(7), Qt::Key_Home);
    QTest::keyClick(window.Text1(7), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(window.Text1(7)->selectedText(), QStringLiteral("5"));
    QCOMPARE(QApplication::focusWidget(), window.Text1(7));
  }

  // A screen-reader user hears the keys from the window itself.
  void WindowTellsItsKeys() {
    MuligheterWindow window;
    const QString description =
        QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Description);
    for (const char* key : {"Piltastene", "Alt+R", "Alt+K", "Alt+B"})
      QVERIFY2(description.contains(QLatin1String(key)), key);
  }
};

QTEST_MAIN(GridKeys)
#include "test_grid_keys.moc"
