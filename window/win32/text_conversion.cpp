// UTF-8 <-> UTF-16 through the system's converters, and reading a window's text.
#include "window/win32/text_conversion.h"

#include <climits>
#include <stdexcept>

namespace sudoku::win32 {

namespace {

int Length(std::size_t size) {
  // Far beyond anything a cell holds; the converters take int lengths.
  if (size > static_cast<std::size_t>(INT_MAX / 4)) throw std::length_error("text too long");
  return static_cast<int>(size);
}

}  // namespace

std::wstring Utf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int in = Length(utf8.size());
  const int out = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(out), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, text.data(), out);
  return text;
}

std::string Utf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int in = Length(utf16.size());
  const int out = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(out), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, text.data(), out, nullptr, nullptr);
  return text;
}

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);  // may overstate, never understate
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

}  // namespace sudoku::win32
