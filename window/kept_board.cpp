// Writes the board as shown as a kept text, and reads one back, trusting nothing in it.
#include "window/kept_board.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace sudoku {
namespace {

// The kept text, version 1, one record to a line; a cell's text follows its line as so many
// bytes and a line break, so that it may hold any character:
//   Sudoku-hjelp board 1
//   step <0..32767>
//   focus <-1..35>
//   cell <colour> <filled-in step> <bytes>      36 of these, in cell order, each followed by
//   <the cell's text>                           its text
//   label <0|1 bold> <colour>                   36, in label order
//   end
// A colour is "-" where none was set, else six hex digits, RRGGBB.

void AppendColour(std::string& out, const std::optional<Colour>& colour) {
  if (!colour) {
    out += '-';
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  for (int part : {colour->Red(), colour->Green(), colour->Blue()}) {
    out += kHex[part >> 4];
    out += kHex[part & 0xF];
  }
}

// Reads the kept text from the start, one token or line at a time; every read checks what is
// left, and once one fails, all that follow fail.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool ok() const { return ok_; }

  void Expect(std::string_view word) {
    if (ok_ && rest_.substr(0, word.size()) == word)
      rest_.remove_prefix(word.size());
    else
      ok_ = false;
  }

  // A decimal integer, in min..max, as std::to_string writes it: no plus sign, no leading zero,
  // no "-0".
  long long Number(long long min, long long max) {
    long long value = 0;
    // Digits only, and a minus sign only where the number may be below zero.
    if (!ok_ || rest_.empty() || (rest_.front() == '-' && min >= 0)) {
      ok_ = false;
      return min;
    }
    const char* begin = rest_.data();
    const char* end = begin + rest_.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop == begin || value < min || value > max) {
      ok_ = false;
      return min;
    }
    // At least one digit was read, after the sign if there is one.
    const bool minus = *begin == '-';
    const char* digits = begin + (minus ? 1 : 0);
    if ((*digits == '0' && stop - digits > 1) || (minus && value == 0)) {
      ok_ = false;
      return min;
    }
    rest_.remove_prefix(static_cast<std::size_t>(stop - begin));
    return value;
  }

  std::optional<Colour> ColourOrNone() {
    if (!ok_) return std::nullopt;
    if (!rest_.empty() && rest_.front() == '-') {
      rest_.remove_prefix(1);
      return std::nullopt;
    }
    if (rest_.size() < 6) {
      ok_ = false;
      return std::nullopt;
    }
    int digits[6] = {};
    for (int k = 0; k < 6; ++k) {
      const char c = rest_[k];
      digits[k] = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (digits[k] < 0) {
        ok_ = false;
        return std::nullopt;
      }
    }
    rest_.remove_prefix(6);
    return Colour::Rgb(digits[0] * 16 + digits[1], digits[2] * 16 + digits[3],
                       digits[4] * 16 + digits[5]);
  }

  // The next `length` bytes as they are.
  std::string_view Bytes(long long length) {
    if (!ok_ || length < 0 || static_cast<unsigned long long>(length) > rest_.size()) {
      ok_ = false;
      return {};
    }
    const std::string_view bytes = rest_.substr(0, static_cast<std::size_t>(length));
    rest_.remove_prefix(bytes.size());
    return bytes;
  }

  bool AtEnd() const { return ok_ && rest_.empty(); }

 private:
  std::string_view rest_;
  bool ok_ = true;
};

}  // namespace

std::string KeptText(const ShownBoard& shown, int step_number, int focus) {
  std::size_t texts = 0;
  for (const CellLook& cell : shown.cells) texts += cell.text.size();
  std::string out;
  // One allocation: a cell may hold a megabyte.
  out.reserve(texts + 64 * kCellCount + 64);
  out += kKeptBoardVersion;
  out += "\nstep " + std::to_string(step_number) + "\nfocus " + std::to_string(focus) + '\n';
  for (const CellLook& cell : shown.cells) {
    out += "cell ";
    AppendColour(out, cell.colour);
    out +=
        ' ' + std::to_string(cell.filled_in_step) + ' ' + std::to_string(cell.text.size()) + '\n';
    out += cell.text;
    out += '\n';
  }
  for (const LabelLook& label : shown.labels) {
    out += label.bold ? "label 1 " : "label 0 ";
    AppendColour(out, label.colour);
    out += '\n';
  }
  out += "end\n";
  return out;
}

std::optional<KeptBoard> ReadKeptText(std::string_view kept) {
  Reader in(kept);
  KeptBoard board;
  in.Expect(kKeptBoardVersion);
  in.Expect("\nstep ");
  board.step_number = static_cast<int>(in.Number(0, std::numeric_limits<std::int16_t>::max()));
  in.Expect("\nfocus ");
  board.focus = static_cast<int>(in.Number(-1, kCellCount - 1));
  in.Expect("\n");
  for (KeptCell& cell : board.cells) {
    in.Expect("cell ");
    cell.colour = in.ColourOrNone();
    in.Expect(" ");
    cell.filled_in_step = static_cast<int>(in.Number(0, board.step_number));
    in.Expect(" ");
    const long long length = in.Number(0, std::numeric_limits<long long>::max());
    in.Expect("\n");
    cell.text.assign(in.Bytes(length));
    in.Expect("\n");
    // Only a fill step's digit has a step: a fill step writes one digit 1-6 and nothing else.
    const bool one_digit = cell.text.size() == 1 && cell.text[0] >= '1' && cell.text[0] <= '6';
    if (cell.filled_in_step != 0 && !one_digit) return std::nullopt;
    if (!in.ok()) return std::nullopt;
  }
  for (KeptLabel& label : board.labels) {
    in.Expect("label ");
    label.bold = in.Number(0, 1) == 1;
    in.Expect(" ");
    label.colour = in.ColourOrNone();
    in.Expect("\n");
  }
  in.Expect("end\n");
  if (!in.AtEnd()) return std::nullopt;
  return board;
}

}  // namespace sudoku
