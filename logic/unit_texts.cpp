// Joins the cell texts of every row, column and box.
#include "logic/unit_texts.h"

#include "logic/spare_room.h"

namespace sudoku {
namespace {

void Join(const CellSource& cells, const UnitTable& members,
          std::array<std::string, kUnitCount + 1>& out) {
  for (int unit = 1; unit <= kUnitCount; ++unit) {
    std::string& text = out[unit];
    text.clear();  // keeps the capacity, so a steady board joins without allocating
    for (int cell : members[unit]) text += cells.CellText(cell);
    GiveBackSpareRoom(text);  // what a long text left, once the unit holds far less
  }
}

}  // namespace

void BuildUnitTexts(const CellSource& cells, UnitTexts& units) {
  Join(cells, kRowMembers, units.RowText);
  Join(cells, kColumnMembers, units.ColumnText);
  Join(cells, kBoxMembers, units.BoxText);
}

}  // namespace sudoku
