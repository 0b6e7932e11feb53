// The run of a soak, the same for every front-end: the random user's actions one after another,
// the checks after each and of the whole display every few hundred, and the figures printed at
// the end. A front-end's soak supplies the driving and the reading of its own window.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/soak/display_model.h"
#include "tests/soak/memory_trend.h"
#include "tests/soak/random_user.h"

namespace soak {

// A run's length and seed, from its command line: [ACTIONS] [--seed N].
struct Arguments {
  long actions = 10000;
  unsigned long long seed = 1;
};

inline Arguments ParseArguments(int argc, char** argv) {
  Arguments parsed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc)
      parsed.seed = std::strtoull(argv[++i], nullptr, 10);
    else
      parsed.actions = std::strtol(argv[i], nullptr, 10);
  }
  return parsed;
}

inline constexpr long kFullCheckEvery = 250;   // actions between two checks of the whole display
inline constexpr long kFiguresEvery = 10'000;  // at most, between two printed memory figures

// After "Puss ut" the board is empty, and the memory returns near where it stood at start,
// however long the texts the cells held before. The window keeps of them only the room of each
// cell's undo history at its largest, which the history's limit bounds; the last text on the
// clipboard; the caches a toolkit fills as it is used, such as the glyphs of the characters it
// has shown; and what a toolkit's control never gives back (KeptBytes). The soak's
// own strings give their room back, so as not to count as the window's. Measured on the heap in
// use where a sanitizer counts it; on resident memory otherwise, which also holds what the
// libraries load and cache as the window is used.
inline constexpr long kClearedSlackMb = 32;
inline constexpr long kClearedResidentSlackMb = 64;

// Those rooms and caches fill in the first thousands of actions and then stay. So over the
// second half of a run the heap in use after the clears may climb by no more than this: a leak
// that keeps 0.8 MB for every 1,000 actions fails even a run of 10,000, while the caches still
// filling there add about 0.1. Resident memory wanders too much with the allocator's free lists
// to fit: its trend is shown, not checked.
inline constexpr double kHeapTrendMbPerThousand = 0.3;

struct Mismatch : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Soak {
 public:
  explicit Soak(std::uint64_t seed) : seed_(seed), user_(seed) {}
  virtual ~Soak() = default;

  // Runs `actions` actions; prints the figures and any mismatch. Returns the exit status.
  int Run(long actions) {
    try {
      RunActions(actions);
    } catch (const Mismatch& mismatch) {
      std::printf("soak: FAILED at action %ld (seed %llu): %s\n", std::min(n_ + 1, actions),
                  static_cast<unsigned long long>(seed_), mismatch.what());
      return 1;
    }
    std::printf("soak: passed\n");
    return 0;
  }

 protected:
  // Drives the window through one action, telling the model of every change as it happens.
  virtual void Do(const Action& action) = 0;
  // After every action: no cell but the acted one changed, the acted cell's label follows it,
  // the step count agrees, and no message box stays open.
  virtual void CheckAfter(const Action& action) = 0;
  // Every cell and every label against the model.
  virtual void CheckWholeDisplay() = 0;
  virtual long ResidentMb() const = 0;
  virtual long long HeapBytes() const { return -1; }  // -1: not counted here
  // Bytes the cells' controls keep, once emptied, of the texts they have held: room a toolkit
  // never gives back while the control lives.
  virtual long long KeptBytes() const { return 0; }

  // A fill-in click has been made and `boxes` message boxes were seen, the last saying
  // `title` and `text`: tells the model, and checks what the window said.
  void FillClicked(int boxes, const std::string& title, const std::string& text) {
    ++fills_;
    const bool at_limit = model_.step() == kLargestStep;
    const bool nothing_sure = model_.FillClicked();
    if (at_limit && !nothing_sure) ++fills_at_limit_;
    if (model_.step() < kLargestStep - kNearLimitGap)
      highest_step_ = std::max(highest_step_, model_.step());
    if (boxes != (nothing_sure ? 1 : 0))
      throw Mismatch("fill-in: " + std::to_string(boxes) + " message boxes, want " +
                     (nothing_sure ? "1" : "0"));
    if (!nothing_sure) return;
    ++messages_;
    if (title != "Sudoku" || text != "Ingen sikre fins (eller ferdig).")
      throw Mismatch("fill-in: the message box says \"" + title + "\", \"" + text + '"');
  }
  void Cleared() {
    model_.Cleared();
    ++clears_;
  }
  void Typed() { ++keys_; }
  // `length` characters pasted into `cell`, which held `held` characters.
  void Pasted(int cell, std::size_t held, std::size_t length) {
    ++pastes_;
    longest_paste_ = std::max(longest_paste_, length);
    longest_[cell] = std::max(longest_[cell], held + length);
  }

  DisplayModel model_;

 private:
  struct Memory {
    long resident_mb = -1, heap_mb = -1;
    long long heap_bytes = -1;
  };
  Memory Measure() const {
    const long long heap = HeapBytes();
    return {ResidentMb(), heap < 0 ? -1 : static_cast<long>(heap >> 20), heap};
  }
  struct AfterClears {
    long count = 0;
    Memory fullest;                 // the most memory in use right after a clear
    std::vector<MemoryAt> figures;  // the memory in use right after each clear
  };
  static std::string Describe(Memory m) {
    std::string out = "resident " + std::to_string(m.resident_mb) + " MB";
    if (m.heap_bytes >= 0) {
      char heap[32];
      std::snprintf(heap, sizeof heap, "%.1f", static_cast<double>(m.heap_bytes) / (1 << 20));
      out += std::string(", heap in use ") + heap + " MB";
    }
    return out;
  }

  void RunActions(long actions) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const Memory at_start = Measure();
    AfterClears after_clears;
    std::printf("soak: start: 0 actions, %s\n", Describe(at_start).c_str());
    std::array<double, 7> busy_seconds{};
    std::array<long, 7> count{};
    for (n_ = 0; n_ < actions; ++n_) {
      const Action action = user_.Next(n_, model_);
      const Clock::time_point action_start = Clock::now();
      Do(action);
      CheckAfter(action);
      const int kind = static_cast<int>(action.what);
      busy_seconds[kind] += std::chrono::duration<double>(Clock::now() - action_start).count();
      ++count[kind];
      if ((n_ + 1) % kFullCheckEvery == 0) CheckWholeDisplay();
      if (action.what == Act::kClear) CheckCleared(at_start, after_clears);
      if (actions >= 10 && (n_ + 1) % std::min(actions / 10, kFiguresEvery) == 0) {
        // The figure the trend is fitted to, as it stood after the last clear.
        std::string cleared;
        if (!after_clears.figures.empty()) {
          char figure[96];
          std::snprintf(figure, sizeof figure, "; after the last clear %.1f MB%s",
                        after_clears.figures.back().mb,
                        KeptBytes() > 0 ? " less what the controls keep" : "");
          cleared = figure;
        }
        std::printf("soak: %ld actions, %.1f s, %s%s, step count %d\n", n_ + 1, seconds(),
                    Describe(Measure()).c_str(), cleared.c_str(), model_.step());
        std::fflush(stdout);
      }
    }
    CheckWholeDisplay();
    const Memory at_end = Measure();
    std::printf("soak: end: %ld actions in %.1f s; at start %s; at end %s\n", actions, seconds(),
                Describe(at_start).c_str(), Describe(at_end).c_str());
    std::printf(
        "soak: %ld keys typed, %ld pastes (longest %zu characters), %ld fill-in clicks (%ld "
        "said nothing was sure), %ld clears; step count up to %d before it was set near its "
        "limit, then %ld fill-in steps at %d\n",
        keys_, pastes_, longest_paste_, fills_, messages_, clears_, highest_step_, fills_at_limit_,
        kLargestStep);
    static constexpr const char* kNames[] = {"type", "paste", "backspace", "empty",
                                             "fill", "clear", "near limit"};
    std::printf("soak: mean time per action:");
    for (int k = 0; k < 7; ++k)
      if (count[k])
        std::printf(" %s %.2f ms (%ld);", kNames[k], busy_seconds[k] * 1e3 / count[k], count[k]);
    std::printf("\n");
    if (after_clears.count > 0)
      std::printf(
          "soak: after each of %ld clears the memory returned near the start, at most %s "
          "(the longest cell text before was %zu characters)\n",
          after_clears.count, Describe(after_clears.fullest).c_str(),
          *std::max_element(longest_.begin(), longest_.end()));
    CheckTrend(actions, after_clears);
    // A run that holds a busy stretch must have taken the count past the colour table, and on
    // to its limit, where fill-in steps must go on filling.
    if (actions >= kBusyStart + kBusyLength && (highest_step_ <= 100 || fills_at_limit_ == 0))
      throw Mismatch("the board was not kept busy enough to reach the step counts");
  }

  // Over the second half of the run the memory after the clears stays level: checked on the heap
  // in use where it is counted, shown either way.
  void CheckTrend(long actions, const AfterClears& seen) const {
    std::vector<MemoryAt> second_half;
    for (const MemoryAt& figure : seen.figures)
      if (figure.action > actions / 2) second_half.push_back(figure);
    if (second_half.size() < 2) return;
    const bool heap_counted = HeapBytes() >= 0;
    const double trend = MbPerThousandActions(second_half);
    const char* what = !heap_counted ? "resident memory"
                       : KeptBytes() > 0
                           ? "heap in use, less what the controls keep of the longest texts,"
                           : "heap in use";
    char bound[32] = "shown, not checked";
    if (heap_counted) std::snprintf(bound, sizeof bound, "at most %.1f", kHeapTrendMbPerThousand);
    std::printf(
        "soak: after the %zu clears of the second half the %s grew by %.3f MB for every 1,000 "
        "actions (fitted; %s)\n",
        second_half.size(), what, trend, bound);
    if (heap_counted && trend > kHeapTrendMbPerThousand) {
      char figures[96];
      std::snprintf(figures, sizeof figures,
                    "%.3f MB for every 1,000 actions, past its bound of %.1f", trend,
                    kHeapTrendMbPerThousand);
      throw Mismatch(std::string("after \"Puss ut\" the heap in use grows over the second half "
                                 "of the run by ") +
                     figures);
    }
  }

  // Right after a clear the memory stands within its slack of where it stood at start.
  void CheckCleared(Memory at_start, AfterClears& seen) const {
    const Memory now = Measure();
    ++seen.count;
    seen.fullest.resident_mb = std::max(seen.fullest.resident_mb, now.resident_mb);
    seen.fullest.heap_mb = std::max(seen.fullest.heap_mb, now.heap_mb);
    seen.fullest.heap_bytes = std::max(seen.fullest.heap_bytes, now.heap_bytes);
    const long long kept_bytes = KeptBytes();
    // The trend leaves out what the controls keep of the longest texts: that grows only while
    // texts longer than any before still come, and stops at the longest there is.
    seen.figures.push_back(
        {n_ + 1, now.heap_bytes >= 0 ? static_cast<double>(now.heap_bytes - kept_bytes) / (1 << 20)
                                     : static_cast<double>(now.resident_mb)});
    const bool heap_counted = now.heap_mb >= 0;
    const long grown =
        heap_counted ? now.heap_mb - at_start.heap_mb : now.resident_mb - at_start.resident_mb;
    const long allowed = (heap_counted ? kClearedSlackMb : kClearedResidentSlackMb) +
                         static_cast<long>(kept_bytes >> 20);
    if (grown > allowed)
      throw Mismatch("after \"Puss ut\" the " +
                     std::string(heap_counted ? "heap in use" : "resident memory") + " is " +
                     std::to_string(grown) + " MB above the start, past its bound of " +
                     std::to_string(allowed) + " MB (" + Describe(now) + ")");
  }

  std::uint64_t seed_;
  RandomUser user_;
  long n_ = 0;
  long keys_ = 0, pastes_ = 0, fills_ = 0, messages_ = 0, clears_ = 0, fills_at_limit_ = 0;
  std::size_t longest_paste_ = 0;
  int highest_step_ = 0;
  std::array<std::size_t, kCells> longest_{};  // the longest text each cell has held, pasted
};

}  // namespace soak
