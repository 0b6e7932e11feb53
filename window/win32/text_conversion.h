// Conversion between the behaviour's UTF-8 texts and the Windows API's UTF-16 ones.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace sudoku::win32 {

// Malformed input never fails: invalid UTF-8 bytes and lone surrogates become U+FFFD.
std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

// The whole text of a window, of any length.
std::wstring WindowText(HWND window);

}  // namespace sudoku::win32
