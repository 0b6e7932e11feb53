// Starts the program on Windows: one window, shown maximised, and its message loop.
#include <windows.h>

#include "window/win32/muligheter_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  sudoku::win32::MuligheterWindow window(instance, {.quit_when_closed = true});
  window.Show();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
