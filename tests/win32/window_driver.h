// Drives the real Windows window as a user would, and reads back what its controls show.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "window/win32/muligheter_window.h"

namespace driver {

using sudoku::win32::MuligheterWindow;

// System colours for the text roles that no rule of the program produces, so that a test can
// tell "never set" from black or green. All other roles are the system's.
inline constexpr COLORREF kDesignLabelColour = RGB(1, 2, 3);  // button text
inline constexpr COLORREF kDesignCellColour = RGB(4, 5, 6);   // window text
DWORD WINAPI TellingColours(int index);
MuligheterWindow::Options TellingOptions();

// Dispatches every waiting message through the window's own loop, keyboard navigation first.
void Pump(MuligheterWindow& window);

// Puts `text` on the clipboard as another program would; false if the clipboard refuses it.
bool PutOnClipboard(std::wstring_view text);

// Keys arrive as the keyboard would send them to the focused control.
void Type(MuligheterWindow& window, HWND cell, std::string_view utf8);  // at the text's end
void Erase(MuligheterWindow& window, HWND cell);                        // Backspace until empty
void PressTab(MuligheterWindow& window, bool shift);
// A key to the focused control, with Alt held for a letter: a system key, as Windows sends it.
void PressKey(MuligheterWindow& window, UINT virtual_key, bool alt = false);

// A message box seen while a click ran, and closed with its OK button.
struct SeenMessage {
  int count = 0;
  std::wstring title, text;
  int visible_buttons = 0;
  bool ok_button = false;
  bool icon = false;
  bool owner_disabled = false;
  int step_number_while_open = -1;
};
// Clicks the button; any message box it opens is read and closed.
SeenMessage Click(MuligheterWindow& window, HWND button);
// The left mouse button pressed and let go on the middle of a control, as the mouse sends it.
void ClickOn(MuligheterWindow& window, HWND control);

std::wstring Text(HWND control);
std::string Utf8Text(HWND control);  // as the behaviour holds texts
bool IsBold(HWND control);
LOGFONTW FontOf(HWND control);
// The colours the window gives a cell or a label when it paints: text and background.
struct Colours {
  COLORREF text, background;
};
Colours CellColours(MuligheterWindow& window, int cell);
Colours LabelColours(MuligheterWindow& window, int label);
// A control's rectangle in its parent's client coordinates.
RECT PlaceOf(HWND control);

// What a window paints of its client area, read back pixel by pixel: by itself (the surface
// beneath its child windows), or as the screen shows it, child windows and all, with the caret
// left out.
class Rendering {
 public:
  explicit Rendering(HWND window);
  static Rendering OnScreen(HWND window);
  int width() const { return width_; }
  int height() const { return height_; }
  COLORREF At(int x, int y) const;
  bool Contains(COLORREF colour) const;
  friend bool operator==(const Rendering&, const Rendering&) = default;

 private:
  Rendering(HWND window, bool on_screen);
  int width_ = 0, height_ = 0;
  std::vector<DWORD> pixels_;  // 0x00RRGGBB, top row first
};

}  // namespace driver
