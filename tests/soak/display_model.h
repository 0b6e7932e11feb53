// What the window must show after any run of edits and clicks, worked out from the display
// rules alone: the soak drivers check the real windows against it. Standard library only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace soak {

inline constexpr int kCells = 36;
inline constexpr int kLargestStep = 32767;  // the step count is a 16-bit signed number

struct Rgb {
  int red, green, blue;
  friend bool operator==(Rgb, Rgb) = default;
};
inline constexpr Rgb kSingleGreen{0, 220, 0};
inline constexpr Rgb kBlack{0, 0, 0};

// Fill-in step n writes in these colours: steps 1-5 each their own, every later step purple
// (past step 100 the program keeps to step 100's colour).
inline Rgb StepColour(int step) {
  constexpr std::array<Rgb, 6> kColours = {
      {{0, 255, 0}, {0, 0, 255}, {255, 0, 0}, {170, 170, 0}, {0, 170, 170}, {170, 0, 170}}};
  return kColours[(step < 1 ? 1 : step > 6 ? 6 : step) - 1];
}

// A cell's text as the program holds it: UTF-8, an unpaired surrogate (no character) written as
// the replacement mark U+FFFD.
inline std::string Utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  auto put = [&](char32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      put(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u < 0xE000) {
      put(0xFFFD);
    } else {
      put(u);
    }
  }
  return out;
}

// A string keeps the room of the longest text it has held. The soak's own strings must not stay
// at megabytes after a long text has gone: the soak counts the memory in use as the window's.
template <typename String>
void GiveBackRoom(String& text) {
  if (text.capacity() > 2 * text.size() + 64) text.shrink_to_fit();
}

struct LabelShown {
  std::string caption;
  bool bold = false;
  std::optional<Rgb> colour;  // none: the colour the label was made with
};
struct CellShown {
  std::string text;           // UTF-8
  std::optional<Rgb> colour;  // none: the colour the cell was made with
};

// The window after its load handler, then changed event by event as the rules say.
class DisplayModel {
 public:
  DisplayModel() {
    for (LabelShown& label : labels_) label.caption = "123456";
    candidates_.fill("123456");
  }

  // The cell's text changed to `text` by the user's hand: one change event.
  void Edited(int cell, std::string text) {
    SetText(cell, std::move(text));
    labels_[cell].caption = cells_[cell].text;
    GiveBackRoom(labels_[cell].caption);
    Redisplay();
  }

  // A click on "Fyll inn sikre"; returns whether the message "nothing sure" must show.
  bool FillClicked() {
    const bool counted = step_ < kLargestStep;
    if (counted) ++step_;
    bool found = false;
    for (int i = 0; i < kCells; ++i) {
      if (candidates_[i].size() != 1) continue;
      found = true;
      cells_[i].colour = StepColour(step_);
      SetText(i, candidates_[i]);
      labels_[i].caption = candidates_[i];
    }
    if (!found && counted) --step_;
    Redisplay();
    return !found;
  }

  // A click on "Puss ut".
  void Cleared() {
    step_ = 0;
    for (int i = 0; i < kCells; ++i) {
      SetText(i, "");
      labels_[i].caption.clear();
      GiveBackRoom(labels_[i].caption);
      labels_[i].bold = false;
    }
    Redisplay();
  }

  // The step count set from outside, as a test may do to reach its limits sooner.
  void SetStep(int step) { step_ = step; }

  const CellShown& cell(int i) const { return cells_[i]; }
  const LabelShown& label(int i) const { return labels_[i]; }
  const std::string& candidates(int i) const { return candidates_[i]; }
  int step() const { return step_; }

 private:
  // Bit d-1 set: digit d occurs somewhere in the text.
  static unsigned DigitsIn(std::string_view text) {
    unsigned digits = 0;
    for (char c : text)
      if (c >= '1' && c <= '6') digits |= 1u << (c - '1');
    return digits;
  }
  static bool Peers(int a, int b) {
    const int row_a = a / 6, column_a = a % 6, row_b = b / 6, column_b = b % 6;
    const bool same_box = row_a / 2 == row_b / 2 && column_a / 3 == column_b / 3;
    return row_a == row_b || column_a == column_b || same_box;
  }

  void SetText(int cell, std::string text) {
    digits_[cell] = DigitsIn(text);
    cells_[cell].text = std::move(text);
    GiveBackRoom(cells_[cell].text);
  }

  // Candidates from the board, then every label as the display rules say. Bold and colour are
  // only ever set here, never taken back.
  void Redisplay() {
    for (int i = 0; i < kCells; ++i) {
      candidates_[i].clear();
      if (!cells_[i].text.empty()) continue;
      unsigned taken = 0;
      for (int j = 0; j < kCells; ++j)
        if (Peers(i, j)) taken |= digits_[j];
      for (int d = 0; d < 6; ++d)
        if (!(taken & 1u << d)) candidates_[i] += static_cast<char>('1' + d);
    }
    for (int i = 0; i < kCells; ++i) {
      LabelShown& label = labels_[i];
      if (cells_[i].text.empty()) {
        label.caption = candidates_[i];
        if (label.caption.size() == 1) label.colour = kSingleGreen;
      }
      if (label.caption == cells_[i].text) {
        label.bold = true;
        label.colour = kBlack;
      }
    }
  }

  std::array<CellShown, kCells> cells_;
  std::array<LabelShown, kCells> labels_;
  std::array<std::string, kCells> candidates_;
  std::array<unsigned, kCells> digits_{};  // of each cell's text, kept with it
  int step_ = 0;
};

}  // namespace soak
