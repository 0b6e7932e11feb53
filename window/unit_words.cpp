// Speaks a unit's cells and what it lacks, from the board as shown.
#include "window/unit_words.h"

#include <array>
#include <cassert>
#include <string_view>
#include <utility>

#include "logic/board.h"
#include "window/spoken_text.h"

namespace sudoku {
namespace {

// Ties a kind to the word said before its number, its member table and its cell-to-unit function;
// RowFor finds the entry by kind.
struct UnitRow {
  UnitKind kind;
  const char* name;  // said before the unit's number
  const UnitTable& members;
  int (*unit_of)(int cell);
};

int RowUnit(int cell) { return RowOf(cell); }
int ColumnUnit(int cell) { return ColumnOf(cell); }

const std::array<UnitRow, 3> kUnits = {{
    {UnitKind::kRow, "Rad", kRowMembers, &RowUnit},
    {UnitKind::kColumn, "Kolonne", kColumnMembers, &ColumnUnit},
    {UnitKind::kBox, "Boks", kBoxMembers, &BoxOf},
}};

// A linear search over the three entries. A kind with no entry fails the assert, and without
// asserts falls back to the row entry.
const UnitRow& RowFor(UnitKind kind) {
  for (const UnitRow& row : kUnits)
    if (row.kind == kind) return row;
  assert(false && "every kind has a row");
  return kUnits[0];
}

}  // namespace

int UnitOf(UnitKind kind, int cell) {
  assert(cell >= 0 && cell < kCellCount);
  return RowFor(kind).unit_of(cell);
}

const Members& UnitMembers(UnitKind kind, int unit) {
  assert(unit >= 1 && unit <= kUnitCount);
  // The table is indexed by the unit number 1..6 itself, so its entry 0 is never read here.
  return RowFor(kind).members[unit];
}

std::string UnitName(UnitKind kind, int unit) {
  assert(unit >= 1 && unit <= kUnitCount);
  return std::string(RowFor(kind).name) + ' ' + std::to_string(unit);
}

// Any member whose text holds the digit counts, so a cell showing candidates "15" supplies both 1
// and 5. For example, the texts "3", "", "5", "", "", "2" give "146".
std::string MissingDigits(const ShownBoard& board, UnitKind kind, int unit) {
  std::string missing;
  for (char digit = '1'; digit <= '6'; ++digit) {
    bool held = false;
    for (int cell : UnitMembers(kind, unit))
      held = held || board.cells[cell].text.find(digit) != std::string::npos;
    if (!held) missing += digit;
  }
  return missing;
}

std::vector<std::string> UnitSentences(const ShownBoard& board, UnitKind kind, int unit) {
  std::string cells = UnitName(kind, unit) + ": ";
  bool first = true;
  for (int cell : UnitMembers(kind, unit)) {
    if (!first) cells += ", ";
    first = false;
    const std::string& text = board.cells[cell].text;
    if (text.empty())
      cells += "tom";
    else
      AppendSpoken(text, cells);
  }
  cells += '.';
  std::string lacking;
  for (char digit : MissingDigits(board, kind, unit)) {
    if (!lacking.empty()) lacking += ", ";
    lacking += digit;
  }
  // When no digit is missing, the second sentence is "Ingen mangler." instead of an empty list.
  return {std::move(cells), lacking.empty() ? "Ingen mangler." : "Mangler " + lacking + '.'};
}

std::string UnitWords(const ShownBoard& board, UnitKind kind, int unit) {
  return SpokenSentences(UnitSentences(board, kind, unit));
}

}  // namespace sudoku
