// A 24-bit RGB colour stored as a 32-bit value: red in the lowest byte, then green, then blue.
#pragma once

#include <cstdint>

namespace sudoku {

struct Colour {
  std::uint32_t value = 0;

  static constexpr Colour Rgb(int red, int green, int blue) {
    return Colour{
        static_cast<std::uint32_t>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16)};
  }
  constexpr int Red() const { return value & 0xFF; }
  constexpr int Green() const { return value >> 8 & 0xFF; }
  constexpr int Blue() const { return value >> 16 & 0xFF; }
  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kBlack = Colour::Rgb(0, 0, 0);
inline constexpr Colour kSingleCandidateGreen = Colour::Rgb(0, 220, 0);

}  // namespace sudoku
