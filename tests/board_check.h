// The rule every candidate label keeps whatever happened before, checked against the cells as a
// front-end shows them: shared by every front-end's tests. The candidates come from the literal
// search, not from the program's own computation, so a fault there cannot hide here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "logic/candidates.h"
#include "logic/cell_source.h"
#include "tests/literal_search.h"
#include "window/colour.h"

namespace sudoku::board_check {

// A candidate label as its toolkit shows it.
struct LabelShown {
  std::string caption;  // UTF-8
  bool bold = false;
  Colour colour;  // what its caption is painted in
};

namespace detail {

// Long texts are cut, so that a report stays one line.
inline std::string Quote(const std::string& text) {
  constexpr std::size_t kShown = 40;
  return '"' + (text.size() <= kShown ? text : text.substr(0, kShown) + "...") + '"';
}

}  // namespace detail

// A filled cell's label shows the cell's text in bold black; an empty cell's label shows the
// cell's candidates. Returns a line for each label that breaks the rule: none when all keep it.
inline std::vector<std::string> Mismatches(const CellTexts& cells,
                                           const std::array<LabelShown, kCellCount>& labels) {
  using detail::Quote;
  const CandidateStrings candidates = literal::ReferenceCandidates(cells);
  std::vector<std::string> found;
  for (int i = 0; i < kCellCount; ++i) {
    const LabelShown& label = labels[i];
    const std::string& text = cells.texts[i];
    const std::string name = "Mulighter(" + std::to_string(i) + ")";
    if (text.empty()) {
      if (label.caption != candidates[i])
        found.push_back(name + " shows " + Quote(label.caption) + ", not its empty cell's " +
                        "candidates " + Quote(candidates[i]));
    } else if (label.caption != text || !label.bold || label.colour != Colour::Rgb(0, 0, 0)) {
      found.push_back(
          name + " shows " + Quote(label.caption) + (label.bold ? ", bold," : ", not bold,") +
          " in (" + std::to_string(label.colour.Red()) + ", " +
          std::to_string(label.colour.Green()) + ", " + std::to_string(label.colour.Blue()) +
          "), not its cell's " + Quote(text) + " in bold black");
    }
  }
  return found;
}

}  // namespace sudoku::board_check
