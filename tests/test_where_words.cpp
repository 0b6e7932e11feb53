// Where a unit's missing digits can go, in words: chosen units word for word, and random boards
// against the candidate computation.
#include <QTest>
#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "logic/board.h"
#include "logic/candidates.h"
#include "logic/cell_source.h"
#include "window/shown_board.h"
#include "window/spoken_text.h"
#include "window/where_words.h"

using namespace sudoku;

namespace {

// "r2c1=3 r2c3=5 r1c5=12": the cells named hold those texts, every other cell is empty.
ShownBoard BoardFrom(const QString& placed) {
  ShownBoard board;
  for (CellLook& cell : board.cells) cell.text.clear();
  for (const QString& item : placed.split(' ', Qt::SkipEmptyParts)) {
    const int row = item.at(1).digitValue();
    const int column = item.at(3).digitValue();
    board.cells[CellAt(row, column)].text = item.mid(5).toStdString();
  }
  return board;
}

QStringList Sentences(const WhereAnswer& answer) {
  QStringList sentences;
  for (const std::string& sentence : answer.sentences)
    sentences << QString::fromStdString(sentence);
  return sentences;
}

QStringList Places(const std::bitset<kCellCount>& cells) {
  QStringList places;
  for (int cell = 0; cell < kCellCount; ++cell)
    if (cells.test(cell)) places << QString("r%1c%2").arg(RowOf(cell)).arg(ColumnOf(cell));
  return places;
}

struct UnitRow {
  UnitKind kind;
  const char* name;
  const UnitTable& members;
};
const UnitRow kUnitRows[] = {
    {UnitKind::kRow, "Rad", kRowMembers},
    {UnitKind::kColumn, "Kolonne", kColumnMembers},
    {UnitKind::kBox, "Boks", kBoxMembers},
};

// The cells that a sentence's places name, in the order named: "kolonne 2 og 4" in row 3 gives
// the cells at row 3, columns 2 and 4; a box names "rad r, kolonne k" for each place. False when
// a word is out of place.
bool ReadPlaces(std::string_view places, UnitKind kind, int unit, std::vector<int>& cells) {
  int row = kind == UnitKind::kRow ? unit : 0;
  int column = kind == UnitKind::kColumn ? unit : 0;
  // A column's places differ in their row; a row's and a box's end with their column.
  const std::string_view last = kind == UnitKind::kColumn ? "rad" : "kolonne";
  std::string_view key;
  while (!places.empty()) {
    const std::size_t end = std::min(places.find_first_of(" ,."), places.size());
    const std::string_view word = places.substr(0, end);
    places.remove_prefix(std::min(end + 1, places.size()));
    if (word.empty() || word == "og") continue;
    if (word == "rad" || word == "kolonne") {
      key = word;
      continue;
    }
    if (word.size() != 1 || word[0] < '1' || word[0] > '6' || key.empty()) return false;
    (key == "rad" ? row : column) = word[0] - '0';
    if (key != last) continue;
    if (row == 0 || column == 0) return false;
    cells.push_back(CellAt(row, column));
  }
  return true;
}

// What is wrong with the answer for one unit, against the candidates computed from the same texts;
// empty when nothing is.
std::string Fault(const WhereAnswer& answer, const UnitRow& unit_row, int unit,
                  const CellTexts& texts, const CandidateStrings& candidates) {
  const Members& members = unit_row.members[unit];
  std::bitset<kCellCount> outline;
  std::string unit_text;
  for (int cell : members) {
    outline.set(cell);
    unit_text += texts.texts[cell];
  }
  if (answer.unit != outline) return "outlines other cells than the unit's";
  const std::string spoken = SpokenSentences(answer.sentences);
  for (std::size_t i = 1; i < spoken.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(spoken[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(spoken[i])))
      return "speaks two digits as one number";
  if (answer.sentences.empty() ||
      answer.sentences[0] != std::string(unit_row.name) + ' ' + std::to_string(unit) + ':')
    return "does not begin with the unit's name";

  std::string missing;
  for (char digit = '1'; digit <= '6'; ++digit)
    if (unit_text.find(digit) == std::string::npos) missing += digit;
  if (missing.empty()) {
    if (answer.sentences.size() != 2 || answer.sentences[1] != "ingen mangler.")
      return "misses nothing but does not say so";
    return answer.marked.none() ? "" : "marks a cell when nothing is missing";
  }

  std::string named;
  std::bitset<kCellCount> single_places;
  for (std::size_t s = 1; s < answer.sentences.size(); ++s) {
    const std::string& sentence = answer.sentences[s];
    const char digit = sentence.empty() ? '?' : sentence[0];
    if (missing.find(digit) == std::string::npos) return "names a digit the unit does not miss";
    if (named.find(digit) != std::string::npos) return "names a digit twice";
    named += digit;

    std::vector<int> want;
    for (int cell : members)
      if (candidates[cell].find(digit) != std::string::npos) want.push_back(cell);
    // The places as the words give them, read without knowing what they should be.
    std::vector<int> got;
    const std::string rest = sentence.substr(1);
    if (rest != " har ingen plass.") {
      const std::string only = " kan bare stå i ";
      const std::string several = " kan stå i ";
      const bool one = rest.starts_with(only);
      if ((!one && !rest.starts_with(several)) ||
          !ReadPlaces(std::string_view(rest).substr((one ? only : several).size()), unit_row.kind,
                      unit, got) ||
          got.empty())
        return "says a digit's places in other words: " + sentence;
      if (one != (got.size() == 1)) return "says \"bare\" of other than one place: " + sentence;
    }
    if (got != want) return "names other places than the candidates: " + sentence;
    if (want.size() == 1) single_places.set(want.front());
  }
  if (named != missing) return "leaves out a missing digit, or names them out of order";
  if (answer.marked != single_places) return "marks other cells than the single places";
  return "";
}

// A cell text as people type it, most often nothing or one digit, sometimes several digits, a
// digit outside 1-6, a letter or a blank.
std::string RandomText(std::mt19937& random) {
  static const std::vector<std::string> kPieces = {"1", "2", "3", "4", "5", "6", "1", "2", "3",
                                                   "4", "5", "6", "7", "0", "a", " ", "é", "12"};
  std::uniform_int_distribution<int> kind(0, 19);
  std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
  const int k = kind(random);
  const int length = k < 9 ? 0 : k < 18 ? 1 : 3;
  std::string text;
  for (int n = 0; n < length; ++n) text += kPieces[pick(random)];
  return text;
}

}  // namespace

class WhereWordsTest : public QObject {
  Q_OBJECT

 private slots:
  void SaysWhereEachMissingDigitCanGo_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QStringList>("marked");
    const int row = static_cast<int>(UnitKind::kRow);
    const int column = static_cast<int>(UnitKind::kColumn);
    const int box = static_cast<int>(UnitKind::kBox);

    // 1 is in column 5 below; 4 stands in box 1 and in column 4 below.
    QTest::newRow("row: several places and one")
        << "r2c1=3 r2c3=5 r2c6=2 r3c5=1 r1c1=4 r5c4=4" << row << 2
        << QStringList{"Rad 2:", "1 kan stå i kolonne 2 og 4.", "4 kan bare stå i kolonne 5.",
                       "6 kan stå i kolonne 2, 4 og 5."}
        << QStringList{"r2c5"};
    // 3 is in row 1; 5 is in rows 1, 3 and 5.
    QTest::newRow("column: several places and none")
        << "r2c3=2 r4c3=4 r6c3=6 r1c6=3 r1c1=5 r3c5=5 r5c2=5" << column << 3
        << QStringList{"Kolonne 3:", "1 kan stå i rad 1, 3 og 5.", "3 kan stå i rad 3 og 5.",
                       "5 har ingen plass."}
        << QStringList{};
    // 5 is in columns 4 and 5 outside the box; 6 is in row 3.
    QTest::newRow("box: places by row and column")
        << "r3c4=1 r3c6=2 r4c5=3 r6c5=5 r1c4=5 r3c1=6" << box << 4
        << QStringList{"Boks 4:",
                       "4 kan stå i rad 3, kolonne 5 og rad 4, kolonne 4 og rad 4, kolonne 6.",
                       "5 kan bare stå i rad 4, kolonne 6.",
                       "6 kan stå i rad 4, kolonne 4 og rad 4, kolonne 6."}
        << QStringList{"r4c6"};
    QTest::newRow("a unit holding 12 misses nothing, an empty cell left")
        << "r1c1=12 r1c2=3 r1c3=4 r1c4=5 r1c6=6" << row << 1
        << QStringList{"Rad 1:", "ingen mangler."} << QStringList{};
    QTest::newRow("a peer holding 12 takes both digits' place")
        << "r6c1=3 r6c2=4 r6c3=5 r6c4=6 r1c5=12" << row << 6
        << QStringList{"Rad 6:", "1 kan bare stå i kolonne 6.", "2 kan bare stå i kolonne 6."}
        << QStringList{"r6c6"};
    // The cell holding 7 is not empty, so no place, and holds no digit; the letter takes nothing.
    QTest::newRow("a 7 and a letter count for nothing")
        << "r6c1=7 r6c2=4 r6c3=5 r6c4=6 r1c5=a" << row << 6
        << QStringList{"Rad 6:", "1 kan stå i kolonne 5 og 6.", "2 kan stå i kolonne 5 og 6.",
                       "3 kan stå i kolonne 5 og 6."}
        << QStringList{};
  }
  void SaysWhereEachMissingDigitCanGo() {
    QFETCH(QString, board);
    QFETCH(int, kind);
    QFETCH(int, unit);
    QFETCH(QStringList, sentences);
    QFETCH(QStringList, marked);
    const WhereAnswer answer = WhereWords(BoardFrom(board), static_cast<UnitKind>(kind), unit);
    QCOMPARE(Sentences(answer), sentences);
    QCOMPARE(QString::fromStdString(SpokenSentences(answer.sentences)), sentences.join(' '));
    QCOMPARE(Places(answer.marked), marked);
  }

  // Every digit a unit misses is named once, with exactly the cells whose candidates hold it, on
  // boards of any texts; no digit it holds is named.
  void NamesTheCandidatesOfRandomBoards() {
    std::mt19937 random(51);
    for (int round = 0; round < 1000; ++round) {
      ShownBoard board;
      CellTexts texts;
      for (int cell = 0; cell < kCellCount; ++cell)
        board.cells[cell].text = texts.texts[cell] = RandomText(random);
      UnitTexts units;
      CandidateStrings candidates;
      ComputeCandidates(texts, units, candidates);
      for (const UnitRow& unit_row : kUnitRows) {
        for (int unit = 1; unit <= kUnitCount; ++unit) {
          const WhereAnswer answer = WhereWords(board, unit_row.kind, unit);
          const std::string fault = Fault(answer, unit_row, unit, texts, candidates);
          if (fault.empty()) continue;
          QStringList cells;
          for (const std::string& text : texts.texts)
            cells << '"' + QString::fromStdString(text) + '"';
          QFAIL(
              qPrintable(QString::fromStdString(fault) + "\nboard: " + cells.join(' ') +
                         "\nwords: " + QString::fromStdString(SpokenSentences(answer.sentences))));
        }
      }
    }
  }
};

QTEST_APPLESS_MAIN(WhereWordsTest)
#include "test_where_words.moc"
