// Names places on the board in words.
#include "window/place_words.h"

#include "logic/board.h"

namespace sudoku {

std::string ListWords(const std::vector<std::string>& items, bool commas) {
  std::string words;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) words += (i + 1 == items.size() || !commas) ? " og " : ", ";
    words += items[i];
  }
  return words;
}

std::string PlaceInUnit(UnitKind kind, int cell) {
  const std::string row = "rad " + std::to_string(RowOf(cell));
  const std::string column = "kolonne " + std::to_string(ColumnOf(cell));
  switch (kind) {
    case UnitKind::kRow:
      return column;
    case UnitKind::kColumn:
      return row;
    case UnitKind::kBox:
      return row + ", " + column;
  }
  return {};
}

std::string PlacesInUnit(UnitKind kind, const std::vector<int>& cells) {
  std::vector<std::string> places;
  if (kind == UnitKind::kBox) {
    for (int cell : cells) places.push_back(PlaceInUnit(kind, cell));
    return ListWords(places, false);
  }
  // A row's places differ only in their column and a column's only in their row: the word once.
  for (int cell : cells)
    places.push_back(std::to_string(kind == UnitKind::kRow ? ColumnOf(cell) : RowOf(cell)));
  return (kind == UnitKind::kRow ? "kolonne " : "rad ") + ListWords(places);
}

}  // namespace sudoku
