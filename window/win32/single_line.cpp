// Cuts what a paste, a write or a replacement puts into an edit control at its first line break.
#include "window/win32/single_line.h"

#include <cwchar>
#include <string>
#include <string_view>

#include "window/win32/per_control.h"

namespace sudoku::win32 {
namespace {

// The window procedure each control had before.
PerControl<WNDPROC>& originals = *new PerControl<WNDPROC>;

std::wstring FirstLine(std::wstring_view text) {
  return std::wstring(text.substr(0, text.find_first_of(L"\r\n")));
}

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Up to its terminator, and never past the end of its memory.
      text.assign(units, wcsnlen(units, GlobalSize(data) / sizeof(wchar_t)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

LRESULT CALLBACK SingleLineProcedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  const WNDPROC original = originals.Get(edit);
  switch (message) {
    case WM_PASTE: {
      // Nothing to paste leaves the selection as it is.
      if (GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY ||
          !IsClipboardFormatAvailable(CF_UNICODETEXT))
        return 0;
      // The text replaces the selection as the user's edit, which can be undone; the replacement
      // is cut below.
      const std::wstring pasted = ClipboardText(edit);
      SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
      return 0;
    }
    case WM_SETTEXT:
    case EM_REPLACESEL:
      if (lparam) {
        const std::wstring kept = FirstLine(reinterpret_cast<const wchar_t*>(lparam));
        return CallWindowProcW(original, edit, message, wparam,
                               reinterpret_cast<LPARAM>(kept.c_str()));
      }
      break;
    case WM_NCDESTROY:
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      originals.Remove(edit);
      break;
  }
  return CallWindowProcW(original, edit, message, wparam, lparam);
}

}  // namespace

void KeepToOneLine(HWND edit) {
  originals.Put(edit, reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
                          edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SingleLineProcedure))));
}

}  // namespace sudoku::win32
