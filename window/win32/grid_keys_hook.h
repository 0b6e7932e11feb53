// Hands the arrows and Alt with a letter, pressed in an edit control, to a listener before the
// control sees them.
#pragma once

#include <windows.h>

#include "window/grid_keys.h"

namespace sudoku::win32 {

class GridKeysListener {
 public:
  // Returns whether the key was taken, and must do nothing else in the control.
  virtual bool OnGridKey(HWND edit, GridKey key, const CellCaret& caret) = 0;

 protected:
  ~GridKeysListener() = default;
};

// Subclasses the edit control; `listener` must outlive it. Alt with a letter comes as a system
// key: a taken one neither beeps nor opens a menu.
void ListenForGridKeys(HWND edit, GridKeysListener& listener);

}  // namespace sudoku::win32
