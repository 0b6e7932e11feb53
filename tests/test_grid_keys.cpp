// The grid's keys: where each arrow leads from a cell and what a unit key says, read from the
// shared behaviour; then the Qt window carrying them out, as a user at the keyboard meets them.
#include <QAccessible>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include "logic/board.h"
#include "logic/candidates.h"
#include "logic/cell_source.h"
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

// Cell index and text, as a table row gives them.
using Texts = QList<QPair<int, QString>>;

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

  // Why a cell has its candidates: each digit it cannot take, named once with the first unit
  // (row, column, box) that holds it and where it stands there; the cells named are marked.
  void WhyKeySays_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QList<int>>("marked");
    // 1 in the row; 3 in the column and the box, named with the column; 4 in the column; 6 only
    // in the box.
    const Texts two_left = {
        {CellAt(2, 5), "1"}, {CellAt(1, 3), "3"}, {CellAt(6, 3), "4"}, {CellAt(1, 1), "6"}};
    QTest::newRow("an empty cell with two candidates")
        << two_left << CellAt(2, 3)
        << "Rute rad 2, kolonne 3: muligheter 2 og 5. 1 står i raden, i kolonne 5. 3 og 4 står i "
           "kolonnen, i rad 1 og rad 6. 6 står i boksen, i rad 1, kolonne 1."
        << QList<int>{CellAt(1, 1), CellAt(1, 3), CellAt(2, 5), CellAt(6, 3)};
    QTest::newRow("a single is sure")
        << (Texts(two_left) << qMakePair(CellAt(2, 1), QStringLiteral("2"))) << CellAt(2, 3)
        << "Rute rad 2, kolonne 3: 5 er sikker. 1 og 2 står i raden, i kolonne 1 og kolonne 5. 3 "
           "og "
           "4 står i kolonnen, i rad 1 og rad 6. 6 står i boksen, i rad 1, kolonne 1."
        << QList<int>{CellAt(1, 1), CellAt(1, 3), CellAt(2, 1), CellAt(2, 5), CellAt(6, 3)};
    QTest::newRow("an empty board gives every digit")
        << Texts{} << CellAt(4, 4) << "Rute rad 4, kolonne 4: muligheter 1, 2, 3, 4, 5 og 6."
        << QList<int>{};
    QTest::newRow("no candidate left, every digit accounted for")
        << Texts{{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {CellAt(2, 1), "6"}} << 0
        << "Rute rad 1, kolonne 1: ingen muligheter. 1, 2, 3, 4 og 5 står i raden, i kolonne 2, "
           "kolonne 3, kolonne 4, kolonne 5 og kolonne 6. 6 står i kolonnen, i rad 2."
        << QList<int>{1, 2, 3, 4, 5, CellAt(2, 1)};
    QTest::newRow("a peer holding several digits is named for each")
        << Texts{{1, "12"}, {CellAt(5, 1), "x"}} << 0
        << "Rute rad 1, kolonne 1: muligheter 3, 4, 5 og 6. 1 og 2 står i raden, i kolonne 2."
        << QList<int>{1};
    QTest::newRow("a digit twice in one unit, both places")
        << Texts{{3, "5"}, {5, "5"}} << 0
        << "Rute rad 1, kolonne 1: muligheter 1, 2, 3, 4 og 6. 5 står i raden, i kolonne 4 og "
           "kolonne 6."
        << QList<int>{3, 5};
    QTest::newRow("box places, joined so that their commas stay theirs")
        << Texts{{CellAt(2, 2), "1"}, {CellAt(2, 3), "2"}} << 0
        << "Rute rad 1, kolonne 1: muligheter 3, 4, 5 og 6. 1 og 2 står i boksen, i rad 2, "
           "kolonne 2 og rad 2, kolonne 3."
        << QList<int>{CellAt(2, 2), CellAt(2, 3)};
    QTest::newRow("a filled cell with a clash says where")
        << Texts{{CellAt(2, 3), "4"}, {CellAt(5, 3), "4"}, {CellAt(2, 6), "3"}} << CellAt(2, 3)
        << "Rute rad 2, kolonne 3: 4. 4 står også i kolonnen, i rad 5." << QList<int>{CellAt(5, 3)};
    QTest::newRow("a filled cell of two digits, spoken apart")
        << Texts{{0, "12"}, {5, "2"}, {CellAt(2, 2), "1"}} << 0
        << "Rute rad 1, kolonne 1: 1 2. 2 står også i raden, i kolonne 6. 1 står også i boksen, i "
           "rad 2, kolonne 2."
        << QList<int>{5, CellAt(2, 2)};
    // A filled cell's digit again in several units: each unit named, each such cell outlined.
    QTest::newRow("a filled cell that clashes in its row and its box")
        << Texts{{0, "4"}, {3, "4"}, {CellAt(2, 2), "4"}} << 0
        << "Rute rad 1, kolonne 1: 4. 4 står også i raden, i kolonne 4. 4 står også i boksen, i "
           "rad 2, kolonne 2."
        << QList<int>{3, CellAt(2, 2)};
    QTest::newRow("a filled cell that clashes in all three units")
        << Texts{{CellAt(3, 3), "2"}, {CellAt(3, 6), "2"}, {CellAt(6, 3), "2"}, {CellAt(4, 1), "2"}}
        << CellAt(3, 3)
        << "Rute rad 3, kolonne 3: 2. 2 står også i raden, i kolonne 6. 2 står også i kolonnen, i "
           "rad 6. 2 står også i boksen, i rad 4, kolonne 1."
        << QList<int>{CellAt(3, 6), CellAt(4, 1), CellAt(6, 3)};
    QTest::newRow("a peer in the row and the box alike, named in both, outlined once")
        << Texts{{0, "5"}, {2, "5"}} << 0
        << "Rute rad 1, kolonne 1: 5. 5 står også i raden, i kolonne 3. 5 står også i boksen, i "
           "rad 1, kolonne 3."
        << QList<int>{2};
    QTest::newRow("a filled cell without a clash says only its text")
        << Texts{{0, "x7"}, {1, "7"}} << 0 << "Rute rad 1, kolonne 1: x7." << QList<int>{};
  }
  void WhyKeySays() {
    QFETCH(Texts, texts);
    QFETCH(int, cell);
    QFETCH(QList<int>, marked);
    ShownBoard board = BoardWith({});
    for (const auto& [at, text] : texts) board.cells[at].text = text.toStdString();
    const KeyAnswer answer = sudoku::Text1_KeyDown(board, cell, GridKey::kWhy, CellCaret{});
    QVERIFY(answer.handled && answer.question);
    QCOMPARE(answer.focus, -1);
    QTEST(QString::fromStdString(answer.words), "words");
    // Shown a sentence a line, the same words: never split again from the spoken text.
    QStringList shown;
    for (const std::string& sentence : answer.question->sentences)
      shown << QString::fromStdString(sentence);
    QCOMPARE(shown.join(u' '), QString::fromStdString(answer.words));
    QCOMPARE(answer.question->subject.cell, cell);
    QList<int> named;
    for (int i = 0; i < sudoku::kCellCount; ++i)
      if (answer.question->marked.test(i)) named << i;
    QCOMPARE(named, marked);
  }

  // Whatever the board, each digit an empty cell cannot take is named once, and the digits the
  // words offer are its candidates as the window computes them.
  void WhyKeyAgreesWithTheCandidates() {
    QRandomGenerator random(45);
    const QStringList pieces = {"", "", "", "1", "2", "3", "4", "5", "6", "12", "x", " 3", "66"};
    for (int round = 0; round < 200; ++round) {
      ShownBoard board = BoardWith({});
      sudoku::CellTexts texts;
      for (int i = 0; i < sudoku::kCellCount; ++i)
        texts.texts[i] = board.cells[i].text =
            pieces[random.bounded(static_cast<int>(pieces.size()))].toStdString();
      sudoku::UnitTexts units;
      sudoku::CandidateStrings candidates;
      sudoku::ComputeCandidates(texts, units, candidates);
      for (int cell = 0; cell < sudoku::kCellCount; ++cell) {
        if (!texts.texts[cell].empty()) continue;
        const QString words = QString::fromStdString(
            sudoku::Text1_KeyDown(board, cell, GridKey::kWhy, CellCaret{}).words);
        const QString said = words.section(QStringLiteral(": "), 1);
        for (char digit = '1'; digit <= '6'; ++digit) {
          const bool candidate = candidates[cell].find(digit) != std::string::npos;
          // Named as gone: at the start of a sentence or in a list before "står i".
          const QRegularExpression gone(QStringLiteral("(^|\\. )([1-6], |[1-6] og )*%1( og [1-6]|, "
                                                       "[1-6])* står i")
                                            .arg(QChar(digit)));
          QVERIFY2(said.count(gone) == (candidate ? 0 : 1), qPrintable(words));
        }
        const QString offered = said.section(QLatin1Char('.'), 0, 0);
        QString digits;
        for (QChar c : offered)
          if (c.isDigit()) digits += c;
        QCOMPARE(digits, QString::fromStdString(candidates[cell]));
      }
    }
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
    for (const char* key : {"Piltastene", "Alt+R", "Alt+K", "Alt+B", "to ganger", "Alt+H"})
      QVERIFY2(description.contains(QLatin1String(key)), key);
  }
};

QTEST_MAIN(GridKeys)
#include "test_grid_keys.moc"
