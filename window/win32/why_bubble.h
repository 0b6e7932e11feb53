// The answer to "Hvorfor?" on screen: a bubble with the words beside the asked cell's row, and the
// cells that the words name outlined, until the next key, click or change of focus closes it.
#pragma once

#include <windows.h>

#include <array>
#include <bitset>
#include <string_view>
#include <vector>

#include "logic/board.h"
#include "window/win32/painter.h"
#include "window/win32/win32_layout.h"

namespace sudoku::win32 {

// What the window shows while the question stands: view state only, none of it is the board's.
// Open or not, the window's controls are the same; closed, nothing of it is left on screen.
class WhyBubble {
 public:
  // `painter` draws the bubble and the outlines, and must outlive this.
  WhyBubble(HINSTANCE instance, const Painter& painter);
  ~WhyBubble() { Close(); }
  WhyBubble(const WhyBubble&) = delete;
  WhyBubble& operator=(const WhyBubble&) = delete;

  // Shows `words` on `parent`'s client area beside cell `cell` (0..35), laid out at `scale`, and
  // outlines the cells in `marked`, whose controls are `cells`. What was open before closes.
  void Open(HWND parent, const Scale& scale, int cell, std::wstring_view words,
            const std::array<HWND, kCellCount>& cells, const std::bitset<kCellCount>& marked);
  // The parts beneath are painted again, as they were before it opened.
  void Close();

  HWND hwnd() const { return bubble_; }  // nullptr while closed

 private:
  static LRESULT CALLBACK BubbleProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK MarkedCellProcedure(HWND cell, UINT message, WPARAM wparam, LPARAM lparam,
                                              UINT_PTR id, DWORD_PTR self);

  HINSTANCE instance_;
  const Painter& painter_;
  HWND bubble_ = nullptr;
  std::vector<HWND> marked_;  // the cells outlined now
};

// Whether a message of the window's thread closes an open bubble: a key that is not a modifier
// alone (Alt held after Alt+H repeats), or a mouse button going down anywhere on the window.
bool ClosesWhyBubble(const MSG& message);

}  // namespace sudoku::win32
