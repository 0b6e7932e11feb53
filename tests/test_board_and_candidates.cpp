// The board's units, the unit texts and the candidate strings, on chosen and on random boards.
#include <QMap>
#include <QTest>
#include <random>
#include <string>

#include "logic/board.h"
#include "logic/candidates.h"
#include "logic/cell_source.h"
#include "logic/unit_texts.h"
#include "tests/literal_search.h"

using namespace sudoku;

using Placed = QList<QPair<int, QString>>;  // cell index and the text typed into it
using Expected = QMap<int, QString>;        // cell or unit -> text; all others: the default

namespace {

// Each listed cell gets its text as UTF-8 bytes through toStdString; every cell not listed keeps
// the text a fresh CellTexts starts with.
CellTexts Board(const Placed& placed) {
  CellTexts board;
  for (const auto& [cell, text] : placed) board.texts.at(cell) = text.toStdString();
  return board;
}

// Reads the bytes back as UTF-8, so a comparison sees the same characters the test placed.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Joins between 0 and max_length pieces chosen uniformly; a piece can be several bytes, so the
// byte length can exceed max_length. For example, max_length 3 and "😀" three times gives 12 bytes.
// The pieces mix the digits 1 to 6, other digits, "12", blanks, a tab, a line feed, letters, stray
// single bytes and an embedded NUL.
std::string RandomText(std::mt19937& random, int max_length) {
  static const std::vector<std::string> kPieces = {
      "1",  "2",  "3",    "4", "5",  "6", "0", "7",    "9",    " ",
      "\t", "x",  "Z",    "é", "３", "١", "😀", "\xFF", "\xC3", std::string(1, '\0'),
      "12", "\n", "\x7F", "ß"};
  // Counts pieces, not bytes or characters.
  std::uniform_int_distribution<int> length(0, max_length);
  std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
  std::string text;
  for (int n = length(random); n > 0; --n) text += kPieces[pick(random)];
  return text;
}

}  // namespace

class BoardAndCandidates : public QObject {
  Q_OBJECT

 private slots:
  // Boxes are two rows by three columns, and cells run row by row from 0. Cell 9 is row 2, column
  // 4: the right half of the top band, so box 2. Cell 12 starts row 3 and so the second band's
  // first box, box 3.
  void BoxesFollowTheBandLayout_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("box");
    QTest::newRow("top left") << 0 << 1 << 1 << 1;
    QTest::newRow("row 2, column 3 is still box 1") << 8 << 2 << 3 << 1;
    QTest::newRow("row 2, column 4 is box 2") << 9 << 2 << 4 << 2;
    QTest::newRow("row 3, column 1 is box 3") << 12 << 3 << 1 << 3;
    QTest::newRow("row 4, column 4 is box 4") << 21 << 4 << 4 << 4;
    QTest::newRow("row 5, column 3 is box 5") << 26 << 5 << 3 << 5;
    QTest::newRow("bottom right") << 35 << 6 << 6 << 6;
  }
  // CellAt must invert RowOf and ColumnOf for the same cell.
  void BoxesFollowTheBandLayout() {
    QFETCH(int, cell);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, box);
    QCOMPARE(RowOf(cell), row);
    QCOMPARE(ColumnOf(cell), column);
    QCOMPARE(BoxOf(cell), box);
    QCOMPARE(CellAt(row, column), cell);
  }

  // Unit numbers run from 1 to kUnitCount. For each kind, every cell must be counted exactly once
  // across all its units.
  void EveryCellIsInExactlyOneUnitOfEachKind() {
    for (const UnitTable* table : {&kRowMembers, &kColumnMembers, &kBoxMembers}) {
      QList<int> seen(kCellCount, 0);
      for (int unit = 1; unit <= kUnitCount; ++unit)
        for (int cell : (*table)[unit]) ++seen[cell];
      QCOMPARE(seen, QList<int>(kCellCount, 1));
    }
    // Box 4 is rows 3 to 4, columns 4 to 6. The expected members list its upper row before its
    // lower one.
    QCOMPARE(kBoxMembers[4], (Members{15, 16, 17, 21, 22, 23}));  // upper row first
  }

  // Units are named r1..r6, c1..c6, b1..b6; unnamed ones must be empty.
  void UnitTextsJoinCellTextsVerbatim_data() {
    // Keys give the kind and the unit as 100 * kind + unit. For example, 106 is column 6 and 204
    // is box 4. A unit missing from the map must read as an empty string.
    QTest::addColumn<Placed>("placed");
    QTest::addColumn<Expected>("units");
    QTest::newRow("empty board") << Placed{} << Expected{};
    // Cells 3 to 5 and 9 to 11 fill box 2, whose text joins them in cell order. The same cells
    // give row 1 "123", row 2 "456" and columns 4 to 6 "14", "25" and "36".
    QTest::newRow("box 2 full") << Placed{{3, "1"}, {4, "2"},  {5, "3"},
                                          {9, "4"}, {10, "5"}, {11, "6"}}
                                << Expected{{2 * 100 + 2, "123456"}, {0 * 100 + 1, "123"},
                                            {0 * 100 + 2, "456"},    {1 * 100 + 4, "14"},
                                            {1 * 100 + 5, "25"},     {1 * 100 + 6, "36"}};
    QTest::newRow("column 6 full")
        << Placed{{5, "1"}, {11, "2"}, {17, "3"}, {23, "4"}, {29, "5"}, {35, "6"}}
        << Expected{{106, "123456"}, {1, "1"}, {2, "2"},    {3, "3"},    {4, "4"},
                    {5, "5"},        {6, "6"}, {202, "12"}, {204, "34"}, {206, "56"}};
    // Cell 8 is placed first but cell 6 comes first in row 2, so the text follows cell order, not
    // placement order. The blanks around "a1" survive.
    QTest::newRow("blanks, letters and several characters kept as typed")
        << Placed{{8, " a1 "}, {6, "12"}}
        << Expected{{2, "12 a1 "}, {101, "12"}, {103, " a1 "}, {201, "12 a1 "}};
  }
  void UnitTextsJoinCellTextsVerbatim() {
    QFETCH(Placed, placed);
    QFETCH(Expected, units);  // key: 100 * kind (0 row, 1 column, 2 box) + unit number
    const CellTexts board = Board(placed);
    UnitTexts texts;
    // A leftover value must be replaced, not kept or appended to.
    texts.RowText[3] = "stale";  // the result must not depend on what the slots held
    BuildUnitTexts(board, texts);
    // Each array has seven slots indexed by unit number, and slot 0 is never compared.
    const std::array<const std::array<std::string, 7>*, 3> kinds = {
        &texts.RowText, &texts.ColumnText, &texts.BoxText};
    for (int kind = 0; kind < 3; ++kind)
      for (int unit = 1; unit <= 6; ++unit)
        QCOMPARE(Q((*kinds[kind])[unit]), units.value(kind * 100 + unit));
  }

  void CandidatesOfChosenBoards_data() {
    QTest::addColumn<Placed>("placed");
    QTest::addColumn<Expected>("candidates");
    QTest::addColumn<QString>("others");  // every cell not listed
    // Peers of cell 0: cells 1 to 5 of row 1, cells 6 to 30 of column 1, and cells 7 and 8, which
    // are box 1's only cells outside both. The lambda also gives cell 0 an empty string, because a
    // filled cell has no candidates.
    const QList<int> peers_of_0 = {1, 2, 3, 4, 5, 6, 12, 18, 24, 30, 7, 8};
    auto peers = [&](const QString& c) {
      Expected e{{0, ""}};
      for (int p : peers_of_0) e[p] = c;
      return e;
    };
    // A null others, QString(), leaves unlisted cells unchecked; "123456" requires every unlisted
    // cell to keep all six digits.
    QTest::newRow("empty board") << Placed{} << Expected{} << "123456";
    QTest::newRow("a digit leaves its twelve peers")
        << Placed{{0, "3"}} << peers("12456") << "123456";
    QTest::newRow("a text of two digits rules out both")
        << Placed{{0, "12"}} << peers("3456") << "123456";
    QTest::newRow("a digit with a blank still counts")
        << Placed{{0, " 3"}} << peers("12456") << "123456";
    // None of these texts holds a digit from 1 to 6, yet each makes its own cell's string empty.
    for (const char* nothing : {"7", "0", "x", " ", "３", "😀"})
      QTest::addRow("'%s' rules out nothing but fills its cell", nothing)
          << Placed{{0, QString::fromUtf8(nothing)}} << Expected{{0, ""}} << "123456";
    QTest::newRow("five of a row leave the sixth a single")
        << Placed{{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}}
        << Expected{{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, "6"}} << QString();
    // Cell 0 sees 2 in its row (cell 3), 4 in its column (cell 12) and 5 in its box (cell 7),
    // leaving "136".
    QTest::newRow("row, column and box together")
        << Placed{{3, "2"}, {12, "4"}, {7, "5"}} << Expected{{0, "136"}} << QString();
    QTest::newRow("no free digit gives an empty string")
        << Placed{{1, "1"}, {2, "2"}, {6, "3"}, {12, "4"}, {3, "5"}, {7, "6"}} << Expected{{0, ""}}
        << QString();
    // Cells 5, 30, 31 and 8 each see one of the 4s, through a row, a column or a box. Cell 35 sees
    // neither, so it keeps all six digits.
    QTest::newRow("a repeated digit is no error")
        << Placed{{0, "4"}, {1, "4"}}
        << Expected{{0, ""},       {1, ""},      {5, "12356"},  {30, "12356"},
                    {31, "12356"}, {8, "12356"}, {35, "123456"}}
        << QString();
  }
  void CandidatesOfChosenBoards() {
    QFETCH(Placed, placed);
    QFETCH(Expected, candidates);
    QFETCH(QString, others);
    const CellTexts board = Board(placed);
    UnitTexts units;
    CandidateStrings result;
    // A stale value in every slot shows whether any cell's string is left unwritten.
    result.fill("stale");
    ComputeCandidates(board, units, result);
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (candidates.contains(cell))
        QCOMPARE(Q(result[cell]), candidates[cell]);
      else if (!others.isNull())
        QCOMPARE(Q(result[cell]), others);
    }
  }

  // Random boards of random texts, checked against the step-by-step search.
  void AgreesWithTheLiteralSearch_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("max_length");
    QTest::addColumn<int>("empty_percent");
    QTest::newRow("short texts, half the cells empty") << 1u << 3 << 50;
    QTest::newRow("mostly single characters, many empty") << 2u << 1 << 75;
    QTest::newRow("long texts") << 3u << 120 << 30;
    QTest::newRow("sparse board") << 4u << 2 << 92;
  }
  void AgreesWithTheLiteralSearch() {
    QFETCH(unsigned, seed);
    QFETCH(int, max_length);
    QFETCH(int, empty_percent);
    // Fixed seeds replay the same boards, and a failure names the seed, round and cell.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    // The units and result buffers are reused across all 400 rounds, so leftovers from one board
    // must not change the next.
    UnitTexts units;
    CandidateStrings result;
    for (int round = 0; round < 400; ++round) {
      CellTexts board;
      for (std::string& text : board.texts)
        text = percent(random) < empty_percent ? std::string() : RandomText(random, max_length);
      // About one round in ten, one cell gets a text of up to 5000 pieces.
      if (percent(random) < 10)
        board.texts[percent(random) % kCellCount] = RandomText(random, 5000);
      ComputeCandidates(board, units, result);
      const CandidateStrings expected = literal::ReferenceCandidates(board);
      for (int cell = 0; cell < kCellCount; ++cell)
        if (result[cell] != expected[cell])
          QFAIL(qPrintable(QStringLiteral("seed %1 round %2 cell %3: got '%4', want '%5'")
                               .arg(seed)
                               .arg(round)
                               .arg(cell)
                               .arg(Q(result[cell]), Q(expected[cell]))));
    }
  }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(BoardAndCandidates)
#include "test_board_and_candidates.moc"
