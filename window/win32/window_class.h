// What the program's own windows share: their class, registered once, and their painting of all
// of their client area.
#pragma once

#include <windows.h>

#include <optional>

#include "window/win32/gdi.h"

namespace sudoku::win32 {

// Registers the class `name` of `instance` once, with an arrow cursor and the given icons
// (nullptr: none); `procedure` answers its windows.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         HICON icon = nullptr, HICON small_icon = nullptr);

// Answers the messages that paint `window`'s client area with `paint(dc)`, which covers all of
// it, so the background is never erased first; none for any other message.
template <typename Paint>
std::optional<LRESULT> PaintAll(HWND window, UINT message, WPARAM wparam, Paint paint) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      const PaintDc dc(window);
      paint(dc.get());
      return 0;
    }
    case WM_PRINTCLIENT:
      paint(reinterpret_cast<HDC>(wparam));
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace sudoku::win32
