// What a screen reader says of the window: each cell's and candidate label's name and the words
// beside it, which tell in words what the colours tell, and the announcements after a change.
#pragma once

#include <string>
#include <string_view>

#include "logic/board.h"

namespace sudoku {

// cell: 0..35; rows and columns are counted from 1, as a user counts them.
inline std::string CellAccessibleName(int cell) {
  return "Rute rad " + std::to_string(RowOf(cell)) + ", kolonne " + std::to_string(ColumnOf(cell));
}

// A cell's accessible name in every window: its place, then the words that tell what it holds
// (its candidates, or the step that filled it). A screen reader speaks them and shows them on a
// braille display, which shows a control's name and text but never its description.
inline std::string CellNameAndWords(int cell, std::string_view words) {
  std::string text = CellAccessibleName(cell);
  if (!words.empty()) text.append(", ").append(words);
  return text;
}

// A cell that a fill step wrote, while it still holds that digit, says which step it was.
inline std::string FilledInStepWords(int step) { return "fylt inn i steg " + std::to_string(step); }

// An empty cell says what its label shows: its candidates one digit apart, so that speech reads
// "2, 4, 5" as digits and not as a number; a sure one, and none at all (a contradiction), plainly.
inline std::string EmptyCellWords(std::string_view candidates) {
  if (candidates.empty()) return "ingen muligheter";
  if (candidates.size() == 1) return "sikker: " + std::string(candidates);
  std::string words = "muligheter ";
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (i > 0) words += ", ";
    words += candidates[i];
  }
  return words;
}

// A label's description: its place, and "sikker" while it shows a sure cell's one candidate.
inline std::string CandidatesDescription(int label, bool sure) {
  return "Muligheter rad " + std::to_string(RowOf(label)) + ", kolonne " +
         std::to_string(ColumnOf(label)) + (sure ? ", sikker" : "");
}

// Announced when an edit changes which cells are sure.
inline std::string SureCountWords(int sure) {
  if (sure == 0) return "ingen sikre";
  return std::to_string(sure) + (sure == 1 ? " sikker" : " sikre");
}

// Announced after a fill step that filled something.
inline std::string FilledInCountWords(int step, int filled) {
  return "Steg " + std::to_string(step) + ": " + std::to_string(filled) +
         (filled == 1 ? " rute fylt inn" : " ruter fylt inn");
}

}  // namespace sudoku
