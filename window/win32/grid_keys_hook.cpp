// Maps an edit control's key messages to the grid's keys.
#include "window/win32/grid_keys_hook.h"

#include <optional>

#include "window/win32/per_control.h"

namespace sudoku::win32 {
namespace {

// What each control answered to before, and its listener.
struct Hook {
  WNDPROC original;
  GridKeysListener* listener;
  bool swallow_char = false;  // the system character of a taken Alt key follows it
};
PerControl<Hook*>& hooks = *new PerControl<Hook*>;

bool Down(int virtual_key) { return (GetKeyState(virtual_key) & 0x8000) != 0; }

std::optional<GridKey> ArrowOf(WPARAM virtual_key) {
  // Shift, Ctrl or Alt keep the arrow's own meaning, such as Shift+Left selecting.
  if (Down(VK_SHIFT) || Down(VK_CONTROL) || Down(VK_MENU)) return std::nullopt;
  switch (virtual_key) {
    case VK_UP:
      return GridKey::kUp;
    case VK_DOWN:
      return GridKey::kDown;
    case VK_LEFT:
      return GridKey::kLeft;
    case VK_RIGHT:
      return GridKey::kRight;
    default:
      return std::nullopt;
  }
}

CellCaret CaretOf(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  CellCaret caret;
  caret.position = start;
  caret.length = static_cast<std::size_t>(GetWindowTextLengthW(edit));
  caret.selected = end - start;
  return caret;
}

LRESULT CALLBACK GridKeysProcedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  Hook* hook = hooks.Get(edit);
  const WNDPROC original = hook->original;
  switch (message) {
    case WM_KEYDOWN:
      if (const std::optional<GridKey> key = ArrowOf(wparam);
          key && hook->listener->OnGridKey(edit, *key, CaretOf(edit)))
        return 0;
      break;
    case WM_SYSKEYDOWN:
      // Alt is down for a system key, but F10 alone comes this way too.
      if (wparam >= 'A' && wparam <= 'Z' && Down(VK_MENU) && !Down(VK_SHIFT) && !Down(VK_CONTROL)) {
        if (const std::optional<GridKey> key = AltKeyFor(static_cast<char>(wparam));
            key && hook->listener->OnGridKey(edit, *key, CellCaret{})) {
          hook->swallow_char = true;
          return 0;
        }
      }
      break;
    case WM_SYSCHAR:
      if (hook->swallow_char) {
        hook->swallow_char = false;
        return 0;
      }
      break;
    case WM_NCDESTROY:
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      hooks.Remove(edit);
      delete hook;
      break;
  }
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) hook->swallow_char = false;
  return CallWindowProcW(original, edit, message, wparam, lparam);
}

}  // namespace

void ListenForGridKeys(HWND edit, GridKeysListener& listener) {
  auto* hook = new Hook{nullptr, &listener};
  hooks.Put(edit, hook);
  hook->original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GridKeysProcedure)));
}

}  // namespace sudoku::win32
