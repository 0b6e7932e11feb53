// Time of one full candidate computation (unit texts included) on boards small and huge.
#include <benchmark/benchmark.h>

#include <utility>

#include "bench/boards.h"
#include "logic/candidates.h"

namespace {

using sudoku::CellTexts;
namespace boards = sudoku::bench;

CellTexts Typical() {
  CellTexts cells;
  cells.texts = boards::TypicalTexts();
  return cells;
}

CellTexts TypicalWithOneLongCell(std::size_t length) {
  CellTexts cells = Typical();
  cells.texts[boards::kLongCell] = boards::LongText(length);
  return cells;
}

CellTexts AllCellsLong(std::size_t length) {
  CellTexts cells;
  cells.texts.fill(boards::LongText(length));
  return cells;
}

// The unit texts and candidate strings live on between runs, as they do in the window, so a
// steady board reuses their capacity.
void ComputeCandidates(benchmark::State& state, const CellTexts& cells) {
  sudoku::UnitTexts units;
  sudoku::CandidateStrings candidates;
  for (auto _ : state) {
    sudoku::ComputeCandidates(cells, units, candidates);
    benchmark::DoNotOptimize(candidates);
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(ComputeCandidates, empty_board, CellTexts{})->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(ComputeCandidates, typical_board, Typical())->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(ComputeCandidates, one_cell_1000000_chars, TypicalWithOneLongCell(1'000'000))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputeCandidates, every_cell_10000_chars, AllCellsLong(10'000))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
