// Typing, clicking and closing message boxes on the real window; reading back its controls.
#include "tests/win32/window_driver.h"

#include <algorithm>
#include <cwchar>

#include "window/win32/gdi.h"
#include "window/win32/text_conversion.h"

namespace driver {

using sudoku::win32::Bitmap;
using sudoku::win32::MemoryDc;
using sudoku::win32::Selection;
using sudoku::win32::Utf16;

// Answers the button-text and window-text roles with the header's design colours and every other
// index with the system's own colour, so a test can tell a colour the window set from one it left
// alone.
DWORD WINAPI TellingColours(int index) {
  if (index == COLOR_BTNTEXT) return kDesignLabelColour;
  if (index == COLOR_WINDOWTEXT) return kDesignCellColour;
  return GetSysColor(index);
}

// Hands TellingColours to the window as its source of system colours.
MuligheterWindow::Options TellingOptions() { return {.system_colours = &TellingColours}; }

// Loops until the queue is empty, so messages posted while others are dispatched are handled in
// the same call.
void Pump(MuligheterWindow& window) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // A message PreTranslate claims, such as dialog navigation, is neither translated nor
    // dispatched.
    if (window.PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool PutOnClipboard(std::wstring_view text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  // One unit more than the text for the terminating null that CF_UNICODETEXT needs.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* units = static_cast<wchar_t*>(GlobalLock(memory));
  std::copy(text.begin(), text.end(), units);
  units[text.size()] = L'\0';
  GlobalUnlock(memory);
  const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  // Closed whether or not SetClipboardData took the memory.
  CloseClipboard();
  return put;
}

namespace {

void PostKey(HWND target, UINT key) {
  // An lParam of 1 is a repeat count of one.
  PostMessageW(target, WM_KEYDOWN, key, 1);
  // 0xC0000001 adds bit 30 (key was down) and bit 31 (key is being released) to the repeat count
  // of one.
  PostMessageW(target, WM_KEYUP, key, 0xC0000001);
}

}  // namespace

// Focus first, then End, so the characters are appended to the existing text; a character beyond
// the BMP arrives as two WM_CHARs, one per surrogate.
void Type(MuligheterWindow& window, HWND cell, std::string_view utf8) {
  SetFocus(cell);
  PostKey(cell, VK_END);
  // One WM_CHAR per UTF-16 unit, as TranslateMessage makes them from the keys.
  for (wchar_t unit : Utf16(utf8)) PostMessageW(cell, WM_CHAR, unit, 1);
  Pump(window);
}

// End is pumped before the loop so Backspace starts from the text's end.
void Erase(MuligheterWindow& window, HWND cell) {
  SetFocus(cell);
  PostKey(cell, VK_END);
  Pump(window);
  // The text is read back after each pumped Backspace; the guard stops after 1000 tries if the
  // cell never empties.
  for (int guard = 0; !Text(cell).empty() && guard < 1000; ++guard) {
    PostMessageW(cell, WM_CHAR, VK_BACK, 1);
    Pump(window);
  }
}

void PressTab(MuligheterWindow& window, bool shift) {
  // The dialog navigation reads Shift from the thread's keyboard state.
  BYTE keys[256];
  GetKeyboardState(keys);
  const BYTE before = keys[VK_SHIFT];
  // 0x80 is the high bit that marks a key as down; the earlier state is put back after pumping.
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
  PostKey(GetFocus(), VK_TAB);
  Pump(window);
  keys[VK_SHIFT] = before;
  SetKeyboardState(keys);
}

void PressKey(MuligheterWindow& window, UINT virtual_key, bool alt) {
  BYTE keys[256];
  GetKeyboardState(keys);
  const BYTE before = keys[VK_MENU];
  keys[VK_MENU] = alt ? 0x80 : 0;
  SetKeyboardState(keys);
  HWND focus = GetFocus();
  if (alt) {
    // Bit 29: Alt is down. TranslateMessage makes the system character from it, as for a user.
    PostMessageW(focus, WM_SYSKEYDOWN, virtual_key, 0x20000001);
    // 0xE0000001 sets bits 29, 30 and 31: Alt down, key was down, key released.
    PostMessageW(focus, WM_SYSKEYUP, virtual_key, 0xE0000001);
  } else {
    PostKey(focus, virtual_key);
  }
  Pump(window);
  keys[VK_MENU] = before;
  SetKeyboardState(keys);
}

namespace {

// The window being clicked and the message box report filled in by CloseBox.
struct Watch {
  MuligheterWindow* window = nullptr;
  SeenMessage seen;
};
Watch* watch = nullptr;  // the click under way; timer procedures carry no pointer

// Stops at the first visible window of the system dialog class, storing it through `found`;
// returning FALSE ends the enumeration.
BOOL CALLBACK FindBox(HWND candidate, LPARAM found) {
  wchar_t kind[32] = {};
  GetClassNameW(candidate, kind, 32);
  if (std::wcscmp(kind, L"#32770") != 0 || !IsWindowVisible(candidate)) return TRUE;
  *reinterpret_cast<HWND*>(found) = candidate;
  return FALSE;
}

// Hidden controls are skipped; static texts are appended in enumeration order, and a static counts
// as an icon only if it holds an icon handle.
BOOL CALLBACK ReadBoxControl(HWND control, LPARAM) {
  if (!IsWindowVisible(control)) return TRUE;
  wchar_t kind[32] = {};
  GetClassNameW(control, kind, 32);
  SeenMessage& seen = watch->seen;
  if (_wcsicmp(kind, L"Button") == 0) {
    ++seen.visible_buttons;
    if (GetDlgCtrlID(control) == IDOK) seen.ok_button = true;
  } else if (_wcsicmp(kind, L"Static") == 0) {
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON) {
      if (SendMessageW(control, STM_GETICON, 0, 0)) seen.icon = true;
    } else {
      seen.text += Text(control);
    }
  }
  return TRUE;
}

// Runs on every timer tick; a tick that finds no box does nothing. Count, title, text and button
// count are reset or overwritten for each box, while ok_button and icon stay true once set.
void CALLBACK CloseBox(HWND, UINT, UINT_PTR, DWORD) {
  if (!watch) return;
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindBox, reinterpret_cast<LPARAM>(&box));
  if (!box) return;
  SeenMessage& seen = watch->seen;
  ++seen.count;
  seen.title = Text(box);
  seen.text.clear();
  seen.visible_buttons = 0;
  EnumChildWindows(box, &ReadBoxControl, 0);
  // Read while the box is still open, before OK is clicked.
  seen.owner_disabled = !IsWindowEnabled(watch->window->hwnd());
  seen.step_number_while_open = watch->window->behaviour().state().StepNumber;
  HWND ok = GetDlgItem(box, IDOK);
  if (ok) {
    SendMessageW(ok, BM_CLICK, 0, 0);
  } else {
    PostMessageW(box, WM_CLOSE, 0, 0);
  }
}

}  // namespace

SeenMessage Click(MuligheterWindow& window, HWND button) {
  Watch current{&window, {}};
  watch = &current;
  // The message box's own loop runs this thread's timers while the click waits in it.
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &CloseBox);
  // Returns only after the click's handler, and any modal loop it ran, has finished.
  SendMessageW(button, BM_CLICK, 0, 0);
  KillTimer(nullptr, timer);
  // Cleared before pumping, so any tick still handled afterwards returns at once.
  watch = nullptr;
  Pump(window);
  return current.seen;
}

void ClickOn(MuligheterWindow& window, HWND control) {
  RECT client;
  GetClientRect(control, &client);
  // Client coordinates: a 40 by 20 client area gives the point (20, 10).
  const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  PostMessageW(control, WM_LBUTTONUP, 0, middle);
  Pump(window);
}

std::wstring Text(HWND control) { return sudoku::win32::WindowText(control); }
std::string Utf8Text(HWND control) { return sudoku::win32::Utf8(Text(control)); }

// If the control has no font, WM_GETFONT gives null and the zeroed LOGFONTW, weight 0, is
// returned, so IsBold is false.
LOGFONTW FontOf(HWND control) {
  LOGFONTW font{};
  HFONT handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  if (handle) GetObjectW(handle, sizeof font, &font);
  return font;
}

bool IsBold(HWND control) { return FontOf(control).lfWeight >= FW_BOLD; }

namespace {

// Asks the window for a control's colours as the control does before it paints.
Colours AskColours(MuligheterWindow& window, UINT message, HWND control) {
  const MemoryDc dc;
  // Both colours are preset to one known value, so a colour the window's handler leaves unset
  // reads back as that value.
  SetTextColor(dc.get(), RGB(7, 7, 7));
  SetBkColor(dc.get(), RGB(7, 7, 7));
  SendMessageW(window.hwnd(), message, reinterpret_cast<WPARAM>(dc.get()),
               reinterpret_cast<LPARAM>(control));
  return Colours{GetTextColor(dc.get()), GetBkColor(dc.get())};
}

}  // namespace

Colours CellColours(MuligheterWindow& window, int cell) {
  return AskColours(window, WM_CTLCOLOREDIT, window.Text1(cell));
}

Colours LabelColours(MuligheterWindow& window, int label) {
  return AskColours(window, WM_CTLCOLORSTATIC, window.Mulighter(label));
}

// The window rectangle is in screen coordinates; mapping it as two POINTs converts both corners to
// the parent's client area.
RECT PlaceOf(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

Rendering::Rendering(HWND window) : Rendering(window, false) {}

Rendering Rendering::OnScreen(HWND window) { return Rendering(window, true); }

Rendering::Rendering(HWND window, bool on_screen) {
  RECT client;
  GetClientRect(window, &client);
  width_ = client.right;
  height_ = client.bottom;
  BITMAPINFO info{};
  // The negative height makes a top-down DIB, so row 0 is the top; 32 bits per pixel gives one
  // DWORD per pixel.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const MemoryDc dc;
  const Selection selected(dc.get(), bitmap.get());
  if (on_screen) {
    HideCaret(nullptr);  // it blinks on a timer
    const sudoku::win32::WindowDc shown(window);
    BitBlt(dc.get(), 0, 0, width_, height_, shown.get(), 0, 0, SRCCOPY);
    ShowCaret(nullptr);
  } else {
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()),
                 PRF_CLIENT | PRF_ERASEBKGND);
  }
  // Flushes batched GDI drawing so it has reached the bits before they are copied.
  GdiFlush();
  const DWORD* first = static_cast<const DWORD*>(bits);
  pixels_.assign(first, first + static_cast<std::size_t>(width_) * height_);
}

// Outside the bitmap gives CLR_INVALID; 0x00102030 becomes RGB(0x10, 0x20, 0x30), red moving to
// COLORREF's low byte.
COLORREF Rendering::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  const DWORD p = pixels_[static_cast<std::size_t>(y) * width_ + x];
  return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
}

// Compares each pixel after the same conversion as At.
bool Rendering::Contains(COLORREF colour) const {
  return std::any_of(pixels_.begin(), pixels_.end(), [&](DWORD p) {
    return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF) == colour;
  });
}

}  // namespace driver
