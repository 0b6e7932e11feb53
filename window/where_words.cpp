// Builds the answer to where a unit's missing digits can go, from the cells' texts as shown.
#include "window/where_words.h"

#include <cassert>
#include <utility>

#include "logic/candidates.h"
#include "logic/cell_source.h"
#include "window/place_words.h"

namespace sudoku {

WhereAnswer WhereWords(const ShownBoard& board, UnitKind kind, int unit) {
  assert(unit >= 1 && unit <= kUnitCount);
  // The places come from the candidate computation itself, so that the words can never tell
  // another story than the candidate panel.
  CellTexts texts;
  for (int cell = 0; cell < kCellCount; ++cell) texts.texts[cell] = board.cells[cell].text;
  UnitTexts unit_texts;
  CandidateStrings candidates;
  ComputeCandidates(texts, unit_texts, candidates);

  // Every number said is a single digit (a digit, a row, a column) with a blank or a comma after
  // it, so speech never joins two into one number.
  WhereAnswer answer;
  answer.sentences.push_back(UnitName(kind, unit) + ':');
  for (int cell : UnitMembers(kind, unit)) answer.unit.set(cell);
  const std::string missing = MissingDigits(board, kind, unit);
  if (missing.empty()) answer.sentences.push_back("ingen mangler.");

  for (char digit : missing) {
    std::vector<int> places;
    for (int cell : UnitMembers(kind, unit))
      if (candidates[cell].find(digit) != std::string::npos) places.push_back(cell);
    std::string sentence(1, digit);
    if (places.empty()) {
      sentence += " har ingen plass.";
    } else {
      sentence += places.size() == 1 ? " kan bare stå i " : " kan stå i ";
      sentence += PlacesInUnit(kind, places) + '.';
    }
    if (places.size() == 1) answer.marked.set(places.front());
    answer.sentences.push_back(std::move(sentence));
  }
  return answer;
}

}  // namespace sudoku
