// The row, column and box tables of the board.
#include "logic/board.h"

#include <cassert>

namespace sudoku {
namespace {

constexpr UnitTable MakeRows() {
  UnitTable rows{};
  for (int r = 1; r <= kUnitCount; ++r)
    for (int c = 1; c <= kSide; ++c) rows[r][c - 1] = CellAt(r, c);
  return rows;
}

constexpr UnitTable MakeColumns() {
  UnitTable columns{};
  for (int c = 1; c <= kUnitCount; ++c)
    for (int r = 1; r <= kSide; ++r) columns[c][r - 1] = CellAt(r, c);
  return columns;
}

// Boxes are two rows by three columns: 1-2 the top band, 3-4 the middle, 5-6 the bottom,
// the odd box of each band on the left.
constexpr UnitTable kBoxes = {{
    {},
    {0, 1, 2, 6, 7, 8},
    {3, 4, 5, 9, 10, 11},
    {12, 13, 14, 18, 19, 20},
    {15, 16, 17, 21, 22, 23},
    {24, 25, 26, 30, 31, 32},
    {27, 28, 29, 33, 34, 35},
}};

constexpr std::array<int, kCellCount> MakeBoxOfCell() {
  std::array<int, kCellCount> box_of{};
  for (int b = 1; b <= kUnitCount; ++b)
    for (int cell : kBoxes[b]) box_of[cell] = b;
  return box_of;
}
constexpr std::array<int, kCellCount> kBoxOfCell = MakeBoxOfCell();

}  // namespace

const UnitTable kRowMembers = MakeRows();
const UnitTable kColumnMembers = MakeColumns();
const UnitTable kBoxMembers = kBoxes;

int BoxOf(int cell) {
  assert(cell >= 0 && cell < kCellCount);
  return kBoxOfCell[cell];
}

}  // namespace sudoku
