// The digit pad of a compact or a touch screen: keys that write into the cell with the focus,
// through the same input path as typing, without taking the focus from it.
#pragma once

#include <array>

#include "logic/board.h"
#include "window/web/dom.h"

namespace sudoku::web {

// Builds the pad after the page's other controls, and makes it serve the cells: while it does
// (a screen a finger taps), a tapped cell brings up no system keyboard.
void BuildDigitPad(const std::array<Element, kCellCount>& cells);

// Builds the keys that the open question's bubble shows where the pad serves: one for each unit
// of the asked cell, which ask as Alt+R, Alt+K and Alt+B do. After BuildDigitPad.
void BuildUnitQuestionKeys(Element bubble);

}  // namespace sudoku::web
