// Time of the Qt window's handlers offscreen: a keystroke in a cell, and one fill-in step. The
// window is shown; between timed events the event loop runs and paints what changed, as it
// would between a user's actions, so each event starts on a settled window but no painting is
// timed. Beside them, the same keystroke in the behaviour alone, with controls that show nothing,
// and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/boards.h"
#include "tests/bare_controls.h"
#include "window/muligheter.h"
#include "window/qt/candidate_label.h"
#include "window/qt/muligheter_window.h"

// Every operator new in this process, counted. Qt's strings allocate with malloc, so only the
// behaviour's allocations, in the standard library's strings, are counted in full.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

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

// The keystroke above in the behaviour alone: what every front-end pays before its controls
// show anything. Counts the heap allocations of each keystroke, which is most of its time.
void BehaviourKeystroke(benchmark::State& state) {
  sudoku::BareControls controls;  // show nothing; a cell holds what it is given at once
  sudoku::Muligheter behaviour(controls);
  controls.window = &behaviour;
  behaviour.Form_Load();
  const auto texts = boards::TypicalTexts();
  for (int i = 0; i < sudoku::kCellCount; ++i)
    if (!texts[i].empty()) behaviour.Text1_Change(i, texts[i]);
  if (!behaviour.shown().cells[boards::kTypedCell].text.empty())
    state.SkipWithError("the typed cell is not empty");

  const std::string_view keys[2] = {"3", ""};
  std::vector<double> samples;
  samples.reserve(static_cast<std::size_t>(state.max_iterations));
  int next = 0;
  const long allocations_before = allocations.load();
  for (auto _ : state) {
    const auto start = Clock::now();
    behaviour.Text1_Change(boards::kTypedCell, keys[next]);
    const auto end = Clock::now();
    next ^= 1;
    samples.push_back(Seconds(start, end));
    state.SetIterationTime(samples.back());
  }
  // The vector of samples was reserved before: every allocation counted is the keystrokes'.
  const long made = allocations.load() - allocations_before;
  // The label shows what was typed, or the cell's candidates once the text is gone again.
  const std::string& candidates = behaviour.state().Candidates[boards::kTypedCell];
  if (behaviour.shown().labels[boards::kTypedCell].caption != (next == 1 ? "3" : candidates))
    state.SkipWithError("the label does not follow the keystrokes");
  state.counters["median_us"] = MedianMicroseconds(samples);
  state.counters["allocations"] =
      static_cast<double>(made) /
      static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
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
BENCHMARK(BehaviourKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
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
