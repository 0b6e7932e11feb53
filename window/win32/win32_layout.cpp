// Screen resolution, pixel rectangles and fonts for the Windows front-end.
#include "window/win32/win32_layout.h"

#include <algorithm>

#include "window/font_faces.h"
#include "window/win32/text_conversion.h"

namespace sudoku::win32 {

Scale Scale::OfScreen() {
  const WindowDc screen;
  return Scale(GetDeviceCaps(screen.get(), LOGPIXELSX), GetDeviceCaps(screen.get(), LOGPIXELSY));
}

Scale Scale::OfWindow(HWND window, const Scale& otherwise) {
  // Looked up once per process; where user32 lacks GetDpiForWindow the pointer is null, dpi stays
  // 0 and `otherwise` is returned.
  static const auto get_dpi_for_window = FromUser32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  const int dpi = get_dpi_for_window ? static_cast<int>(get_dpi_for_window(window)) : 0;
  return dpi > 0 ? Scale(dpi, dpi) : otherwise;
}

SIZE Scale::Framed(const RECT& client, DWORD style) const {
  using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjust_for_dpi = FromUser32<AdjustForDpi>("AdjustWindowRectExForDpi");
  RECT window = client;
  // The frame is measured at this scale's vertical resolution, with no menu and no extended style.
  if (adjust_for_dpi)
    adjust_for_dpi(&window, style, FALSE, 0, dpi_y_);
  else
    AdjustWindowRectEx(&window, style, FALSE, 0);
  return SIZE{window.right - window.left, window.bottom - window.top};
}

RECT Scale::Pixels(const layout::Rect& r) const {
  // Example at 144 dpi: a rect at left 0, width 15 gives right X(15) = 2, since MulDiv rounds 1.5
  // up; a neighbour whose left is 15 also starts at pixel 2, so no gap opens between them.
  return RECT{X(r.left), Y(r.top), X(r.left + r.width), Y(r.top + r.height)};
}

RECT Scale::Pixels(const layout::Segment& line) const {
  const int left = X(std::min(line.x1, line.x2)), top = Y(std::min(line.y1, line.y2));
  // The +1 takes in the far end point. Example at 96 dpi: (0,100)–(300,100) gives {0, 7, 21, 8}.
  return RECT{left, top, X(std::max(line.x1, line.x2)) + 1, Y(std::max(line.y1, line.y2)) + 1};
}

Font MakeFont(const layout::Font& font, const Scale& scale, bool bold) {
  // The pitch-and-family hint guides the choice where the face itself is missing.
  const layout::FaceStandIns* faces = layout::StandInsFor(font.face);
  const bool serif = faces != nullptr && faces->serif;
  const std::wstring face = Utf16(font.face);
  return Font(CreateFontW(scale.FontHeight(font.pixels), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                          FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, VARIABLE_PITCH | (serif ? FF_ROMAN : FF_SWISS),
                          face.c_str()));
}

}  // namespace sudoku::win32
