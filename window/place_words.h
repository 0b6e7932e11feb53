// How the words name places on the board: a list said the Norwegian way, and where cells stand
// within a row, column or box that the words have already named.
#pragma once

#include <string>
#include <vector>

#include "window/unit_words.h"

namespace sudoku {

// "a", "a og b", "a, b og c". An item that holds a comma of its own ("rad 1, kolonne 2") is joined
// with "og" throughout (commas: false), so that a listener hears where each one ends.
std::string ListWords(const std::vector<std::string>& items, bool commas = true);

// Where a cell (0..35) stands within its unit of `kind`, by what the unit does not already say:
// in a row its column ("kolonne 5"), in a column its row ("rad 2"), in a box both
// ("rad 2, kolonne 5").
std::string PlaceInUnit(UnitKind kind, int cell);

// Several cells of one unit of `kind`, in the given order: "kolonne 2 og 4" in a row, "rad 1, 3
// og 5" in a column, each place in full in a box ("rad 1, kolonne 2 og rad 2, kolonne 3").
std::string PlacesInUnit(UnitKind kind, const std::vector<int>& cells);

}  // namespace sudoku
