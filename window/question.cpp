// Where the question stands, and the table of what ends it.
#include "window/question.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace sudoku {

// Maps the cell's laid-out rectangle from the layout's grid, kShape1, onto the grid's place in the
// room by linear scaling with integer division: a grid drawn twice as wide puts a cell 100 twips
// right of the laid-out grid's left edge 200 twips right of room.grid.left.
layout::Rect CellInRoom(const QuestionRoom& room, int cell) {
  assert(cell >= 0 && cell < kCellCount);
  const layout::Rect at = layout::CellRect(cell);
  const layout::Rect& laid = layout::kShape1;
  const layout::Rect& grid = room.grid;
  auto x = [&](int twips) { return grid.left + (twips - laid.left) * grid.width / laid.width; };
  auto y = [&](int twips) { return grid.top + (twips - laid.top) * grid.height / laid.height; };
  const int left = x(at.left), top = y(at.top);
  // Width and height come from the scaled far edges minus the scaled near edges, so neighbouring
  // cells share an edge after truncation.
  return {left, top, x(at.left + at.width) - left, y(at.top + at.height) - top};
}

QuestionPlace PlaceQuestion(const QuestionRoom& room, int cell) {
  const layout::Rect& grid = room.grid;
  const int grid_right = grid.left + grid.width;
  const int grid_bottom = grid.top + grid.height;
  QuestionPlace place;
  place.window_width = room.width;
  place.window_height = room.height;
  place.cell = CellInRoom(room, cell);

  const int beside = grid_right + kQuestionGap;
  // Beside the grid needs at least kQuestionNarrowest: in a 10000-twip room with the grid's right
  // edge at 6000, beside is 6090, leaving 3910, so the width is 3910.
  if (room.width - beside >= kQuestionNarrowest) {
    place.side = QuestionPlace::Side::kBeside;
    place.left = beside;
    place.width = std::min(kQuestionWidest, room.width - beside);
    // Level with the row, but no lower than the grid reaches while the bubble is no taller.
    place.top = place.cell.top;
    place.lowest = grid_bottom;
    place.highest = grid.top;
    return place;
  }

  // Too narrow beside the grid: across the window, where the grid leaves the more room.
  place.width = std::min(kQuestionWidest, room.width);
  // The max with 0 keeps clamp's upper bound from falling below its lower bound.
  place.left = std::clamp(grid.left, 0, std::max(0, room.width - place.width));
  const int below = room.height - grid_bottom - kQuestionGap;
  const int above = grid.top - kQuestionGap;
  // A tie goes below.
  if (below >= above) {
    place.side = QuestionPlace::Side::kBelow;
    place.top = grid_bottom + kQuestionGap;
    place.lowest = room.height;
    place.highest = place.top;
  } else {
    place.side = QuestionPlace::Side::kAbove;
    // Here top is the bottom edge; QuestionBox subtracts the height through `lowest`.
    place.top = grid.top - kQuestionGap;  // where its bottom edge stands
    place.lowest = place.top;
    place.highest = 0;
  }
  return place;
}

layout::Rect QuestionBox(const QuestionPlace& place, int width, int height) {
  width = std::min(width, place.width);
  const int room_width = place.window_width, room_height = place.window_height;
  auto inside = [&](int left, int top) {
    return left >= 0 && top >= 0 && left + width <= room_width && top + height <= room_height;
  };
  const layout::Rect& cell = place.cell;
  const int across = std::clamp(cell.left, 0, std::max(0, room_width - width));
  const int down = std::clamp(cell.top, 0, std::max(0, room_height - height));

  // For kAbove, top becomes lowest minus the height, unless that is above `highest`; for kBelow,
  // place.top stays unless lifting it would pass `highest`.
  int top = std::max(std::min(place.top, place.lowest - height), place.highest);
  int left = across;
  if (place.side == QuestionPlace::Side::kBeside) {
    left = place.left;
    // Beside the grid it covers no cell however high it stands.
    top = std::clamp(top, 0, std::max(0, room_height - height));
  }
  // Above the grid, only where all of it is.
  const bool clear = place.side != QuestionPlace::Side::kAbove || top + height <= place.lowest;
  if (clear && inside(left, top)) return {left, top, width, height};

  const int below = cell.top + cell.height + kQuestionGap;
  // Right of the cell, left, below, above, each level with the cell or across it as clamped into
  // the window.
  const std::array<std::array<int, 2>, 4> near = {{
      {cell.left + cell.width + kQuestionGap, down},
      {cell.left - kQuestionGap - width, down},
      {across, below},
      {across, cell.top - kQuestionGap - height},
  }};
  for (const auto& [x, y] : near)
    if (inside(x, y)) return {x, y, width, height};
  // The last resort clamps below the cell into the window; a bubble taller than the window gets
  // top 0.
  return {across, std::clamp(below, 0, std::max(0, room_height - height)), width, height};
}

// The lowest and highest member numbers; the unit must have members.
CellSpan SpanOf(const UnitRef& unit) {
  const Members& members = UnitMembers(unit.kind, unit.number);
  return {*std::min_element(members.begin(), members.end()),
          *std::max_element(members.begin(), members.end())};
}

std::bitset<kCellCount> DrawnCells(const Question& question) {
  std::bitset<kCellCount> cells = question.marked;
  if (question.subject.unit)
    for (int cell : UnitMembers(question.subject.unit->kind, question.subject.unit->number))
      cells.set(cell);
  return cells;
}

// A marked cell gets all four sides; a cell of the unit only those on the span's edges, so for a
// span of rows 0..1, columns 0..2, the cell at row 1, column 2 gets right and bottom.
CellSides OutlinedSides(const Question& question, int cell) {
  assert(cell >= 0 && cell < kCellCount);
  if (question.marked.test(cell)) return {true, true, true, true};
  if (!question.subject.unit) return {};
  const CellSpan span = SpanOf(*question.subject.unit);
  const int row = RowOf(cell), column = ColumnOf(cell);
  const int top = RowOf(span.first), left = ColumnOf(span.first);
  const int bottom = RowOf(span.last), right = ColumnOf(span.last);
  if (row < top || row > bottom || column < left || column > right) return {};
  return {column == left, row == top, column == right, row == bottom};
}

// A linear search of the eight rows; with assertions off, an event with no row gets the first
// row's rule.
const QuestionEnd& EndOn(QuestionEvent event) {
  for (const QuestionEnd& row : kQuestionEnds)
    if (row.event == event) return row;
  assert(false && "every event has a row");
  return kQuestionEnds.front();
}

}  // namespace sudoku
