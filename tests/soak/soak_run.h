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

inline constexpr long kFullCheckEvery = 250;  // actions between two checks of the whole display

// How much memory may grow from the end of the first busy stretch to the end of the last. Both
// boards hold single digits only, so what grows is what the window keeps of earlier edits. A
// cell may keep the room its longest text needed: its undo history up to 32 bytes a character
// (16 a record, room for twice as many), the program's copies of the text, its label's caption
// and its three unit texts up to 16 more. So the bound is 48 bytes for every character by which
// a cell's longest text grew in between, and some slack. It applies to the heap in use where a
// sanitizer counts it; to resident memory otherwise, which also holds the allocator's caches.
inline constexpr long kGrowthSlackMb = 32;
inline constexpr long kBytesPerLongestCharacter = 48;
inline constexpr long kResidentSlackMb = 64;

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
      std::printf("soak: FAILED at action %ld (seed %llu): %s\n", n_ + 1,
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
  virtual long HeapMb() const { return -1; }  // -1: not counted here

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
  };
  Memory Measure() const { return {ResidentMb(), HeapMb()}; }
  static std::string Describe(Memory m) {
    std::string out = "resident " + std::to_string(m.resident_mb) + " MB";
    if (m.heap_mb >= 0) out += ", heap in use " + std::to_string(m.heap_mb) + " MB";
    return out;
  }

  // What a busy stretch's end leaves: the memory, and the longest text each cell had held.
  struct Snapshot {
    Memory memory;
    std::array<std::size_t, kCells> longest;
  };

  void RunActions(long actions) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const Memory at_start = Measure();
    std::vector<Snapshot> stretch_ends;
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
      for (int i = 0; i < kCells; ++i)
        longest_[i] = std::max(longest_[i], model_.cell(i).text.size());
      if (EndsBusyStretch(n_)) stretch_ends.push_back({Measure(), longest_});
      if (actions >= 10 && (n_ + 1) % (actions / 10) == 0) {
        std::printf("soak: %ld actions, %.1f s, %s, step count %d\n", n_ + 1, seconds(),
                    Describe(Measure()).c_str(), model_.step());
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
    CheckMemory(stretch_ends);
    // A run that holds a busy stretch must have taken the count past the colour table, and on
    // to its limit, where fill-in steps must go on filling.
    if (!stretch_ends.empty() && (highest_step_ <= 100 || fills_at_limit_ == 0))
      throw Mismatch("the board was not kept busy enough to reach the step counts");
  }

  // From the end of every busy stretch to the end of the last, memory grows within its bound.
  // Early on the bound is wide, while cells still meet longer texts than before; later, when
  // the longest texts no longer grow, it is close to the slack, so a slow leak shows.
  static void CheckMemory(const std::vector<Snapshot>& stretch_ends) {
    if (stretch_ends.size() < 2) return;
    const Snapshot& last = stretch_ends.back();
    const bool heap_counted = last.memory.heap_mb >= 0;
    long tightest_allowed = -1, tightest_growth = 0;
    for (std::size_t k = 0; k + 1 < stretch_ends.size(); ++k) {
      const Snapshot& earlier = stretch_ends[k];
      long long grown_characters = 0;
      for (int i = 0; i < kCells; ++i) grown_characters += last.longest[i] - earlier.longest[i];
      const long allowed = kGrowthSlackMb + (heap_counted ? 0 : kResidentSlackMb) +
                           static_cast<long>(grown_characters * kBytesPerLongestCharacter >> 20);
      const long growth = heap_counted ? last.memory.heap_mb - earlier.memory.heap_mb
                                       : last.memory.resident_mb - earlier.memory.resident_mb;
      if (growth > allowed)
        throw Mismatch("memory grew by " + std::to_string(growth) + " MB from busy stretch " +
                       std::to_string(k + 1) + " to the last, past its bound of " +
                       std::to_string(allowed) + " MB");
      if (tightest_allowed < 0 || allowed < tightest_allowed) {
        tightest_allowed = allowed;
        tightest_growth = growth;
      }
    }
    std::printf(
        "soak: memory at the ends of the %zu busy stretches: first %s, last %s; the %s grew "
        "within its bound from each to the last (closest: %ld MB of at most %ld MB)\n",
        stretch_ends.size(), Describe(stretch_ends.front().memory).c_str(),
        Describe(last.memory).c_str(), heap_counted ? "heap in use" : "resident memory",
        tightest_growth, tightest_allowed);
  }

  std::uint64_t seed_;
  RandomUser user_;
  long n_ = 0;
  long keys_ = 0, pastes_ = 0, fills_ = 0, messages_ = 0, clears_ = 0, fills_at_limit_ = 0;
  std::size_t longest_paste_ = 0;
  int highest_step_ = 0;
  std::array<std::size_t, kCells> longest_{};  // the longest text each cell has held
};

}  // namespace soak
