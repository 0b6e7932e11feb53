// What the arrows and the unit keys do from a cell.
#include "window/grid_keys.h"

#include <cassert>
#include <utility>

#include "logic/board.h"
#include "window/accessible_names.h"
#include "window/spoken_text.h"
#include "window/where_words.h"
#include "window/why_words.h"

namespace sudoku {
namespace {

struct ArrowStep {
  GridKey key;
  int rows;
  int columns;
};
constexpr std::array<ArrowStep, 4> kArrowSteps = {{
    {GridKey::kUp, -1, 0},
    {GridKey::kDown, 1, 0},
    {GridKey::kLeft, 0, -1},
    {GridKey::kRight, 0, 1},
}};

// Left and Right edit the text until the caret can go no further that way, or while the whole
// text is selected, as after Tab: then, and in an empty cell at once, they move on.
bool LeavesText(GridKey key, const CellCaret& caret) {
  if (caret.selected == caret.length) return true;
  if (caret.selected > 0) return false;
  if (key == GridKey::kLeft) return caret.position == 0;
  if (key == GridKey::kRight) return caret.position >= caret.length;
  return true;
}

// A unit key's answer: the unit read, or where its missing digits can go when the open question
// is this unit's answer already.
KeyAnswer UnitAnswer(const ShownBoard& board, int cell, UnitKind kind, const Question* open) {
  const UnitRef unit{kind, UnitOf(kind, cell)};
  const bool again = open != nullptr && open->subject.unit == unit &&
                     (open->kind == QuestionKind::kUnit || open->kind == QuestionKind::kUnitWhere);
  std::vector<std::string> sentences;
  std::bitset<kCellCount> marked;
  if (again) {
    WhereAnswer where = WhereWords(board, kind, unit.number);
    sentences = std::move(where.sentences);
    marked = where.marked;
  } else {
    sentences = UnitSentences(board, kind, unit.number);
  }
  KeyAnswer answer{.handled = true, .words = SpokenSentences(sentences)};
  answer.question = Question{.kind = again ? QuestionKind::kUnitWhere : QuestionKind::kUnit,
                             .subject = {.cell = cell, .unit = unit},
                             .sentences = std::move(sentences),
                             .marked = marked};
  return answer;
}

}  // namespace

std::optional<GridKey> AltKeyFor(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter == kWhyLetter) return GridKey::kWhy;
  for (const UnitKey& row : kUnitKeys)
    if (row.letter == letter) return row.key;
  return std::nullopt;
}

std::string ReachedCellWords(const ShownBoard& board, int cell) {
  assert(cell >= 0 && cell < kCellCount);
  return CellNameAndWords(cell, board.cells[cell].description);
}

KeyAnswer Text1_KeyDown(const ShownBoard& board, int cell, GridKey key, const CellCaret& caret,
                        const Question* open) {
  if (cell < 0 || cell >= kCellCount) return {};
  for (const UnitKey& row : kUnitKeys)
    if (row.key == key) return UnitAnswer(board, cell, row.unit, open);
  if (key == GridKey::kWhy) {
    WhyAnswer why = WhyWords(board, cell);
    KeyAnswer answer{.handled = true, .words = SpokenSentences(why.sentences)};
    answer.question = Question{.kind = QuestionKind::kWhy,
                               .subject = {.cell = cell},
                               .sentences = std::move(why.sentences),
                               .marked = why.marked};
    return answer;
  }

  for (const ArrowStep& step : kArrowSteps) {
    if (step.key != key) continue;
    if (!LeavesText(key, caret)) return {};
    const int row = RowOf(cell) + step.rows;
    const int column = ColumnOf(cell) + step.columns;
    if (row < 1 || row > kSide || column < 1 || column > kSide)
      return {.handled = true, .words = kEdgeWords};
    return {.handled = true, .focus = CellAt(row, column), .words = {}};
  }
  assert(false && "every key has a row");
  return {};
}

}  // namespace sudoku
