// Time of the Qt window's handlers offscreen: a keystroke in a cell, and one fill-in step.
// The window is shown; between timed events the event loop runs and paints what changed, as it
// would between a user's actions, so each event starts on a settled window but no painting is
// timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/boards.h"
#include "window/qt/candidate_label.h"
#include "window/qt/muligheter_window.h"

namespace {

namespace boards = sudoku::bench;
using sudoku::qt::MuligheterWindow;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double>(end - start).count();
}

double MedianMicroseconds(std::vector<double>& seconds) {
  if (seconds.empty()) return 0;
  auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
  std::nth_element(seconds.begin(), middle, seconds.end());
  return *middle * 1e6;
}

// Types the typical board's givens, one cell at a time, as a user would.
void TypeTypicalBoard(MuligheterWindow& window) {
  const auto texts = boards::TypicalTexts();
  for (int i = 0; i < sudoku::kCellCount; ++i)
    if (!texts[i].empty()) window.Text1(i)->setText(QString::fromStdString(texts[i]));
}

bool AnySure(const MuligheterWindow& window) {
  const auto& candidates = window.behaviour().state().Candidates;
  return std::any_of(candidates.begin(), candidates.end(),
                     [](const std::string& c) { return c.size() == 1; });
}

// One keystroke is one setText on an empty cell of the typical board: "3", then "" again, and
// so on. Each raises the change handler, which recomputes and redisplays all 36 labels.
void Keystroke(benchmark::State& state, std::size_t long_neighbour) {
  MuligheterWindow window;
  window.show();
  TypeTypicalBoard(window);
  if (long_neighbour > 0)
    window.Text1(boards::kLongCell)
        ->setText(QString::fromStdString(boards::LongText(long_neighbour)));
  QApplication::processEvents();
  QLineEdit* cell = window.Text1(boards::kTypedCell);
  if (!cell->text().isEmpty()) state.SkipWithError("the typed cell is not empty");

  const QString keys[2] = {QStringLiteral("3"), QString()};
  std::vector<double> samples;
  samples.reserve(static_cast<std::size_t>(state.max_iterations));
  int next = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    cell->setText(keys[next]);
    const auto end = Clock::now();
    next ^= 1;
    samples.push_back(Seconds(start, end));
    state.SetIterationTime(samples.back());
    QApplication::processEvents();
  }
  // The label shows what was typed, or the cell's candidates once the text is gone again.
  const std::string& candidates = window.behaviour().state().Candidates[boards::kTypedCell];
  const QString shown = cell->text().isEmpty() ? QString::fromStdString(candidates) : cell->text();
  if (window.Mulighter(boards::kTypedCell)->text() != shown)
    state.SkipWithError("the label does not follow the keystrokes");
  state.counters["median_us"] = MedianMicroseconds(samples);
}

// One press of "Fyll inn sikre" on the freshly typed typical board. The board is typed again
// before each step, untimed; the step number alternates so that every step really recolours
// the cells it fills.
void FillInStep(benchmark::State& state) {
  MuligheterWindow window;
  window.show();
  QApplication::processEvents();
  sudoku::Muligheter& behaviour = window.behaviour();

  std::vector<double> samples;
  samples.reserve(static_cast<std::size_t>(state.max_iterations));
  std::int16_t previous_step = 0;
  for (auto _ : state) {
    behaviour.Puss_ut_knappen_Click();
    TypeTypicalBoard(window);
    behaviour.state().StepNumber = previous_step;
    previous_step ^= 1;
    QApplication::processEvents();
    if (!AnySure(window)) {  // no sure cell would open the modal message box
      state.SkipWithError("the typical board has no sure cell");
      break;
    }
    const auto start = Clock::now();
    behaviour.FillInSureCells();
    const auto end = Clock::now();
    samples.push_back(Seconds(start, end));
    state.SetIterationTime(samples.back());
  }
  state.counters["median_us"] = MedianMicroseconds(samples);
}

BENCHMARK_CAPTURE(Keystroke, typical_board, 0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, neighbour_100000_chars, 100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FillInStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
