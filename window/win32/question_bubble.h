// The open question on screen: a bubble with its sentences at the place the behaviour gives it,
// and the cells it names outlined, until the behaviour closes it.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "logic/board.h"
#include "window/question.h"
#include "window/win32/painter.h"
#include "window/win32/win32_layout.h"

namespace sudoku::win32 {

// What the window shows while the question stands: view state only, none of it is the board's.
// Open or not, the window's controls are the same; closed, nothing of it is left on screen.
class QuestionBubble {
 public:
  // `painter` draws the bubble and the outlines, and must outlive this.
  QuestionBubble(HINSTANCE instance, const Painter& painter);
  ~QuestionBubble() { Close(); }
  QuestionBubble(const QuestionBubble&) = delete;
  QuestionBubble& operator=(const QuestionBubble&) = delete;

  // Shows `question` on `parent`'s client area, laid out at `scale`, and outlines the cells it
  // marks, whose controls are `cells`. What was open before closes.
  void Open(HWND parent, const Scale& scale, const Question& question,
            const std::array<HWND, kCellCount>& cells);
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
  std::wstring lines_;                         // the sentences, a line each
  std::vector<std::pair<HWND, int>> marked_;   // the cells outlined now, and their index
  std::array<CellSides, kCellCount> sides_{};  // which sides of each cell are outlined
};

}  // namespace sudoku::win32
