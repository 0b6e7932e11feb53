// Registers the program's window classes.
#include "window/win32/window_class.h"

namespace sudoku::win32 {

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon,
                         HICON small_icon) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // When the class already exists for this instance, returns at once, so a later call keeps the
  // first procedure and icons.
  if (GetClassInfoExW(instance, name, &existing)) return;
  // Fields not set below stay zero, so the class has no background brush.
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hIcon = icon;
  wc.hIconSm = small_icon;
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

}  // namespace sudoku::win32
