// Paints the window Muligheter on the Windows API from what the behaviour shows: the surface
// beneath the controls, and the colours the cells and labels ask for before they paint.
#pragma once

#include <windows.h>

#include <string_view>

#include "window/colour_scheme.h"
#include "window/shown_board.h"
#include "window/win32/gdi.h"
#include "window/win32/win32_layout.h"

namespace sudoku::win32 {

// Where the window reads the system's colours by role (COLOR_BTNFACE, COLOR_WINDOWTEXT, ...).
using SystemColours = DWORD(WINAPI*)(int index);

class Painter {
 public:
  // Makes the surface's fonts and the backgrounds' brushes, and loads the picture from the
  // program's resources.
  Painter(HINSTANCE instance, const Scale& scale, SystemColours system_colours);

  // The window's own surface, all of `client`; the controls are child windows and paint
  // themselves on top.
  void PaintSurface(HDC dc, const RECT& client, const ShownBoard& shown) const;
  // The answers to WM_CTLCOLOREDIT from Text1(cell) and WM_CTLCOLORSTATIC from
  // Mulighter(label): the colours set on `dc`, and the brush that fills the background.
  HBRUSH CellColours(HDC dc, int cell, const ShownBoard& shown) const;
  HBRUSH LabelColours(HDC dc, int label, const ShownBoard& shown) const;

  // "Hvorfor?": the outline of a cell that the words name, drawn over the cell's own painting
  // (`cell`: its client area), and the bubble that shows the words, `bubble` its client area.
  // The bubble's size for `words` when it is `width` wide.
  // The mark's outline inside `cell`, on every side or on those given.
  void PaintMark(HDC dc, const RECT& cell, bool left = true, bool top = true, bool right = true,
                 bool bottom = true) const;
  void PaintWhyBubble(HDC dc, const RECT& bubble, std::wstring_view words) const;
  SIZE WhyBubbleSize(std::wstring_view words, int width) const;

  // The window moved to a screen of another resolution: the surface's fonts follow.
  void Rescale(const Scale& scale);

  // The system's colours or its high contrast changed: decides the colours drawn again, and the
  // backgrounds follow.
  void MakeBrushes();

 private:
  Scale scale_;
  SystemColours system_colours_;
  Font legend_font_, title_font_, why_font_;
  Bitmap picture_;
  DrawnColours drawn_;
  Brush window_brush_, light_brush_, face_brush_;  // the cells', the shaded cells', the window's
};

}  // namespace sudoku::win32
