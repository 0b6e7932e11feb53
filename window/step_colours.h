// The text colours of the fill-in steps: steps 1-5 each their own, 6 and every later one purple.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "window/colour.h"

namespace sudoku {

inline constexpr int kLastColouredStep = 100;  // the step colour table holds steps 1..100
inline constexpr int kLegendSwatches = 6;      // the legend shows steps 1..6

// Step n's colour is entry min(n, 6) - 1; the sixth swatch stands for steps 6 to 100.
inline constexpr std::array<Colour, kLegendSwatches> kLegendColours = {
    Colour::Rgb(0, 255, 0),   Colour::Rgb(0, 0, 255),   Colour::Rgb(255, 0, 0),
    Colour::Rgb(170, 170, 0), Colour::Rgb(0, 170, 170), Colour::Rgb(170, 0, 170),
};

// Entry n is the colour of step n; entry 0 is never set or read.
using StepColourTable = std::array<Colour, kLastColouredStep + 1>;

inline void FillStepColours(StepColourTable& table) {
  for (int n = 1; n <= kLastColouredStep; ++n)
    table[n] = kLegendColours[std::min(n, kLegendSwatches) - 1];
}

// Steps past the table take the colour of step 100, the same as every step from 6 on.
inline Colour ColourOfStep(const StepColourTable& table, int step) {
  return table[std::clamp(step, 1, kLastColouredStep)];
}

}  // namespace sudoku
