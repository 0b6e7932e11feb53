// Turns the layout tables' twips and fonts into Qt's pixels and fonts.
#pragma once

#include <QFont>
#include <QRect>

#include "window/layout.h"

// Device-independent pixels: Qt scales them with the screen's device pixel ratio.
inline QRect ToPixels(const sudoku::layout::Rect& r) {
  using sudoku::layout::Px;
  return QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height));
}

// The named face where the system has it, else a face of the same widths.
QFont MakeFont(const sudoku::layout::Font& font);
