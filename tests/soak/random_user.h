// A seeded random user of the window: types any characters, pastes texts up to a million
// characters, deletes, empties, clicks both buttons, and now and then keeps the board busy so
// that the fill-in steps count far. Standard library only, shared by every front-end's soak.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/soak/display_model.h"

namespace soak {

enum class Act {
  kType,       // `keys` one after another at the end of `cell`'s text; u"\n" is the Enter key
  kPaste,      // `text` from the clipboard into `cell`, at `at` thousandths of its text
  kBackspace,  // `count` presses of Backspace at the end of `cell`'s text
  kEmpty,      // select all of `cell`'s text and press Delete
  kFill,       // click "Fyll inn sikre", closing the message box if it comes
  kClear,      // click "Puss ut"
  kNearLimit,  // not a user's action: set the step count a few short of its largest value
};

struct Action {
  Act what = Act::kFill;
  int cell = 0;
  std::vector<std::u16string> keys;
  std::u16string text;
  int count = 0;
  int at = 1000;
};

inline constexpr std::size_t kLongestPaste = 1 << 20;  // UTF-16 units
inline constexpr std::size_t kLongText = 4096;         // bytes

// Busy stretches: every kBusyEvery actions, kBusyLength actions that clear the board, type a
// solution and then keep emptying solved cells and filling them in again, so that the step
// count climbs by about one for every three actions. Once, kNearLimitAt actions into the first
// stretch, the count is set close to its largest value, which the stretch then runs into.
inline constexpr long kBusyStart = 1000, kBusyEvery = 2500, kBusyLength = 800;
inline constexpr long kNearLimitAt = 500, kNearLimitGap = 8, kTidyUp = 20;

// Whether action n (from 0) is the last of a busy stretch.
inline bool EndsBusyStretch(long n) {
  return n >= kBusyStart && (n - kBusyStart) % kBusyEvery == kBusyLength - 1;
}

class RandomUser {
 public:
  explicit RandomUser(std::uint64_t seed) : random_(seed) {}

  // The action number `n` (from 0), given what the window should show now.
  Action Next(long n, const DisplayModel& model) {
    const long in_period = n < kBusyStart ? -1 : (n - kBusyStart) % kBusyEvery;
    const bool busy = in_period >= 0 && in_period < kBusyLength;
    if (busy && in_period == 0) {
      NewSolution();
      return Just(Act::kClear);
    }
    if (busy && n == kBusyStart + kNearLimitAt) return Just(Act::kNearLimit);
    // The stretch's last actions clean the board up, so that every stretch ends on a board of
    // single digits, which lets a soak compare the memory in use from one stretch to the next.
    if (busy && (in_period >= kBusyLength - kTidyUp || Chance(85))) return Busy(model);
    return Free(busy, model);
  }

 private:
  static Action Just(Act what) {
    Action a;
    a.what = what;
    return a;
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(int percent) { return Pick(100) < percent; }

  // Anything a user might do, at random; no clearing while the board is kept busy. A user who
  // has pasted a long text into a cell soon empties it again.
  Action Free(bool busy, const DisplayModel& model) {
    const int what = Pick(1000);
    Action a;
    a.cell = Pick(kCells);
    if (what < 450) {
      a.what = Act::kType;
      for (int keys = 1 + Pick(4); keys > 0; --keys) AddTyped(a.keys);
    } else if (what < 590) {
      a.what = Act::kBackspace;
      a.count = 1 + Pick(3);
    } else if (what < 710) {
      a.what = Act::kEmpty;
      for (int i = 0; i < kCells; ++i)
        if (model.cell(i).text.size() > kLongText && Chance(50)) a.cell = i;
    } else if (what < 800) {
      a.what = Act::kPaste;
      a.text = PasteText();
      if (Chance(50)) a.at = Pick(1001);  // the user clicked into the text first
    } else if (what < 995 || busy) {
      a.what = Act::kFill;
    } else {
      a.what = Act::kClear;
    }
    return a;
  }

  // Works the board towards the solution, so that emptied cells come back as sure ones.
  Action Busy(const DisplayModel& model) {
    std::vector<int> wrong, empty, solved;
    for (int i = 0; i < kCells; ++i) {
      const std::string& text = model.cell(i).text;
      if (text.empty())
        empty.push_back(i);
      else if (text != std::string(1, solution_[i]))
        wrong.push_back(i);
      else
        solved.push_back(i);
    }
    bool any_sure = false;
    for (int i = 0; i < kCells; ++i) any_sure |= model.candidates(i).size() == 1;
    Action a;
    if (!wrong.empty()) {
      a.what = Act::kEmpty;
      a.cell = wrong[Pick(static_cast<int>(wrong.size()))];
    } else if (any_sure && Chance(70)) {
      a.what = Act::kFill;
    } else if (empty.empty() || (any_sure && !solved.empty())) {
      a.what = Chance(50) ? Act::kEmpty : Act::kBackspace;
      a.count = 1;
      a.cell = solved[Pick(static_cast<int>(solved.size()))];
    } else {
      a.what = Act::kType;
      a.cell = empty[Pick(static_cast<int>(empty.size()))];
      a.keys = {std::u16string(1, static_cast<char16_t>(solution_[a.cell]))};
    }
    return a;
  }

  // A random solved board: a fixed solution with its digits renamed, rows swapped within their
  // band, bands swapped, columns swapped within their stack and stacks swapped.
  void NewSolution() {
    static constexpr char kBase[kCells + 1] = "123456456123231564564231312645645312";
    std::array<char, 6> names = {'1', '2', '3', '4', '5', '6'};
    std::shuffle(names.begin(), names.end(), random_);
    std::array<int, 6> rows, columns;
    const int first_band = Pick(3);
    for (int band = 0; band < 3; ++band) {
      const bool swap = Chance(50);
      const int from = (first_band + band) % 3;
      rows[2 * band] = 2 * from + (swap ? 1 : 0);
      rows[2 * band + 1] = 2 * from + (swap ? 0 : 1);
    }
    const bool swap_stacks = Chance(50);
    for (int stack = 0; stack < 2; ++stack) {
      std::array<int, 3> order = {0, 1, 2};
      std::shuffle(order.begin(), order.end(), random_);
      for (int k = 0; k < 3; ++k)
        columns[3 * stack + k] = 3 * (swap_stacks ? 1 - stack : stack) + order[k];
    }
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c)
        solution_[6 * r + c] = names[kBase[6 * rows[r] + columns[c]] - '1'];
  }

  // One key's character: digits most often, then anything a keyboard or an input method sends,
  // markup by the character, and the Enter key.
  void AddTyped(std::vector<std::u16string>& keys) {
    static const std::vector<std::u16string> kOthers = {
        u"0",      u"7",      u"9",  u"x", u"Z",  u" ",  u"&",      u"\\",     u"\"",
        u"é",      u"ß",      u"３", u"١", u"ש",  u"中", u"\u0301", u"\u200D", u"\u200F",
        u"\uFEFF", u"\uE000", u"😀",  u"𝟙", u"𠀋", u"🇳",  u"\n"};
    static const std::vector<std::u16string> kMarkup = {u"<b>",   u"</b>", u"<img src=x>",
                                                        u"&amp;", u"<!--", u"]]>"};
    const int what = Pick(100);
    if (what < 55) {
      keys.push_back(std::u16string(1, static_cast<char16_t>(u'1' + Pick(6))));
    } else if (what < 90) {
      keys.push_back(kOthers[Pick(static_cast<int>(kOthers.size()))]);
    } else {
      for (char16_t c : kMarkup[Pick(static_cast<int>(kMarkup.size()))])
        keys.push_back(std::u16string(1, c));
    }
  }

  // Mostly short, sometimes thousands of characters, now and then up to a million: any UTF-16
  // units, lone surrogates, control characters and line breaks included.
  std::u16string PasteText() {
    static const std::vector<std::u16string> kPieces = {u"1",
                                                        u"2",
                                                        u"3",
                                                        u"4",
                                                        u"5",
                                                        u"6",
                                                        u"0",
                                                        u"7",
                                                        u" ",
                                                        u"x",
                                                        u"\t",
                                                        u"\x01",
                                                        u"\x7f",
                                                        u"\n",
                                                        u"\r",
                                                        u"\r\n",
                                                        u"\u2028",
                                                        u"\u0085",
                                                        std::u16string(1, u'\0'),
                                                        u"😀",
                                                        u"３",
                                                        u"<b>5</b>",
                                                        u"&lt;",
                                                        u"\u202E",
                                                        std::u16string(1, char16_t(0xD800)),
                                                        std::u16string(1, char16_t(0xDC00)),
                                                        u"\uFFFF",
                                                        u"12"};
    const int size_class = Pick(100);
    std::size_t length;
    if (size_class < 75) {
      length = Pick(41);
    } else if (size_class < 95) {
      length = 1 + Pick(4096);
    } else {  // spread evenly over the scales from 4,096 to a million
      length = static_cast<std::size_t>(
          4096.0 * std::pow(2.0, std::uniform_real_distribution<double>(0, 8)(random_)));
      length = std::min(length, kLongestPaste);
    }
    std::u16string text;
    if (length > 256) {  // a long filler with a few pieces set into it
      text.assign(length, static_cast<char16_t>(u'a' + Pick(26)));
      for (int k = Pick(8); k > 0; --k) {
        const std::u16string& piece = kPieces[Pick(static_cast<int>(kPieces.size()))];
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, length - 1)(random_);
        text.replace(at, std::min(piece.size(), length - at), piece, 0, length - at);
      }
      return text;
    }
    while (text.size() < length) text += kPieces[Pick(static_cast<int>(kPieces.size()))];
    return text.substr(0, length);
  }

  std::mt19937_64 random_;
  std::array<char, kCells> solution_{};
};

}  // namespace soak
