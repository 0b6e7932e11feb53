// Keeps an edit control to one line, as the program's other windows keep their cells: of a text
// put into it with line breaks, only what precedes the first CR or LF goes in.
#pragma once

#include <windows.h>

namespace sudoku::win32 {

// Edit controls differ here (Wine's cuts a paste only at LF, and keeps a CR): the control is
// subclassed to cut what it is given itself, so that every Windows keeps the same text. A paste
// goes in at the caret, with the text around it kept; a write of the whole text is cut.
void KeepToOneLine(HWND edit);

}  // namespace sudoku::win32
