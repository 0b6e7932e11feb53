// Board geometry: how the 36 cells are numbered and how they group into rows, columns and boxes.
#pragma once

#include <array>

namespace sudoku {

inline constexpr int kCellCount = 36;
inline constexpr int kSide = 6;       // cells in a row, a column or a box
inline constexpr int kUnitCount = 6;  // rows, and likewise columns and boxes, numbered 1..6

// cell: 0..35, row-major from the top left; row and column: 1..6.
constexpr int RowOf(int cell) { return cell / kSide + 1; }
constexpr int ColumnOf(int cell) { return cell - kSide * (RowOf(cell) - 1) + 1; }
constexpr int CellAt(int row, int column) { return kSide * (row - 1) + (column - 1); }
int BoxOf(int cell);  // 1..6, from the box table

// The cells of one unit, in the order their texts are joined.
using Members = std::array<int, kSide>;

// Indexed by unit number 1..6; slot 0 is unused so that unit numbers index directly.
using UnitTable = std::array<Members, kUnitCount + 1>;
extern const UnitTable kRowMembers;     // left to right
extern const UnitTable kColumnMembers;  // top to bottom
extern const UnitTable kBoxMembers;     // upper row left to right, then the lower row

}  // namespace sudoku
