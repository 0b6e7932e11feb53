// Turns the layout tables' twips and fonts into Qt's pixels and fonts.
#pragma once

#include <QFont>
#include <QRect>

#include "window/layout.h"

namespace sudoku::qt {

// Device-independent pixels: Qt scales them with the screen's device pixel ratio.
inline QRect ToPixels(const layout::Rect& r) {
  using layout::Px;
  return QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height));
}

// The named face where the system has it, else a face of the same widths.
QFont MakeFont(const layout::Font& font);

}  // namespace sudoku::qt
