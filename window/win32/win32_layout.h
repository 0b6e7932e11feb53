// Turns the layout tables' twips and fonts into device pixels and GDI fonts at the screen's DPI.
#pragma once

#include <windows.h>

#include "window/layout.h"
#include "window/win32/gdi.h"

namespace sudoku::win32 {

// A function of user32.dll that older systems lack, looked up rather than imported so that the
// program still starts there; null where it is missing.
template <typename Function>
Function FromUser32(const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

class Scale {
 public:
  // The screen's resolution; at 96 dots per inch 15 twips make a pixel.
  static Scale OfScreen();
  // The resolution of the screen the window stands on, where Windows tells it (Windows 10, 1607,
  // and later); else `otherwise`.
  static Scale OfWindow(HWND window, const Scale& otherwise);
  Scale(int dpi_x, int dpi_y) : dpi_x_(dpi_x), dpi_y_(dpi_y) {}

  int X(int twips) const { return MulDiv(twips, dpi_x_, 1440); }
  int Y(int twips) const { return MulDiv(twips, dpi_y_, 1440); }
  // Edges are converted, not sizes, so that neighbours stay neighbours at any resolution.
  RECT Pixels(const layout::Rect& r) const;
  // A line one pixel wide, both end points included.
  RECT Pixels(const layout::Segment& line) const;
  // The size of a window whose client area is `client` at this resolution, its frame (caption and
  // borders) as wide as a screen of this resolution draws it; before Windows 10 (1607), which
  // cannot tell, as wide as at the system's.
  SIZE Framed(const RECT& client, DWORD style) const;
  // A font height given in pixels at 96 dots per inch.
  int FontHeight(int pixels_at_96) const { return -MulDiv(pixels_at_96, dpi_y_, 96); }
  int dpi_x() const { return dpi_x_; }
  int dpi_y() const { return dpi_y_; }
  friend bool operator==(const Scale&, const Scale&) = default;

 private:
  int dpi_x_, dpi_y_;
};

// The named face, regular weight, Western character set; GDI maps a face the system lacks
// to one of the same family.
Font MakeFont(const layout::Font& font, const Scale& scale, bool bold = false);

}  // namespace sudoku::win32
