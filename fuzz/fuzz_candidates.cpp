// libFuzzer target for the puzzle logic: any bytes become a board of 36 cell texts, whose
// candidates must match the literal search and whose fill-in steps must fill exactly the sure
// cells, each with its one candidate, until none is left.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "logic/board.h"
#include "logic/candidates.h"
#include "logic/cell_source.h"
#include "logic/sure_cells.h"
#include "logic/unit_texts.h"
#include "tests/literal_search.h"

using namespace sudoku;

namespace {

// The input holds the cell texts in cell order, each ended by a line feed; a backslash takes
// the byte after it as it is, so that a text can hold a line feed or a backslash. Cells the
// input does not reach stay empty; whatever follows the 36th text is not used.
CellTexts Parse(std::string_view input) {
  CellTexts board;
  int cell = 0;
  for (std::size_t at = 0; at < input.size() && cell < kCellCount; ++at) {
    char byte = input[at];
    if (byte == '\n') {
      ++cell;
      continue;
    }
    if (byte == '\\' && at + 1 < input.size()) byte = input[++at];
    board.texts[cell] += byte;
  }
  return board;
}

[[noreturn]] void Finding(const char* what, int cell, std::string_view got, std::string_view want) {
  std::fprintf(stderr, "%s: cell %d: got \"%.*s\", want \"%.*s\"\n", what, cell,
               static_cast<int>(got.size()), got.data(), static_cast<int>(want.size()),
               want.data());
  std::abort();
}

void CheckAgainstLiteralSearch(const CellTexts& board, const CandidateStrings& candidates,
                               const char* when) {
  const CandidateStrings expected = literal::ReferenceCandidates(board);
  for (int cell = 0; cell < kCellCount; ++cell)
    if (candidates[cell] != expected[cell]) Finding(when, cell, candidates[cell], expected[cell]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CellTexts board = Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  // One unit-text record and one candidate record for the whole run, as the window keeps them:
  // what a computation leaves behind must not leak into the next.
  UnitTexts units;
  CandidateStrings candidates;
  ComputeCandidates(board, units, candidates);
  CheckAgainstLiteralSearch(board, candidates, "candidates of the input");

  // Every step fills at least one empty cell, so at most 36 steps can find something.
  for (int step = 1;; ++step) {
    const CandidateStrings before = candidates;
    const CellTexts board_before = board;
    int last_filled = -1;
    const bool found = FillSureCells(candidates, [&](int cell, std::string_view digit) {
      if (cell <= last_filled) Finding("cells filled out of order", cell, digit, "");
      if (!board.texts[cell].empty())
        Finding("a filled cell filled again", cell, digit, board.texts[cell]);
      if (!IsSure(before[cell])) Finding("a cell without one candidate filled", cell, digit, "");
      if (digit != before[cell]) Finding("filled with another digit", cell, digit, before[cell]);
      // The candidates as they stood when the step began stay readable while it writes.
      for (int other = 0; other < kCellCount; ++other)
        if (other > cell && candidates[other] != before[other])
          Finding("a later cell's candidates changed mid-step", other, candidates[other],
                  before[other]);
      last_filled = cell;
      board.texts[cell] = std::string(digit);
    });

    bool any_sure = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
      const bool sure = IsSure(before[cell]);
      any_sure |= sure;
      if (sure && board.texts[cell] != before[cell])
        Finding("a sure cell left unfilled", cell, board.texts[cell], before[cell]);
      if (!sure && board.texts[cell] != board_before.texts[cell])
        Finding("a cell that was not sure changed", cell, board.texts[cell],
                board_before.texts[cell]);
      if (candidates[cell] != (sure ? std::string() : before[cell]))
        Finding("candidates after the step", cell, candidates[cell], sure ? "" : before[cell]);
    }
    if (found != any_sure) Finding(found ? "found nothing sure" : "missed a sure cell", -1, "", "");
    if (!found) break;
    if (step > kCellCount) Finding("more filling steps than cells", step, "", "");

    ComputeCandidates(board, units, candidates);
    CheckAgainstLiteralSearch(board, candidates, "candidates after a fill-in step");
  }
  return 0;
}
