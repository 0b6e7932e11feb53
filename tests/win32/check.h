// A small test runner for the Windows front-end's tests: named cases, checks that report what
// they saw, and the closing "N passed, N failed" line.
#pragma once

#include <windows.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "window/colour.h"
#include "window/win32/text_conversion.h"

namespace check {

inline std::string Show(const std::string& s) { return '"' + s + '"'; }
inline std::string Show(std::string_view s) { return Show(std::string(s)); }
inline std::string Show(const char* s) { return Show(std::string(s)); }
inline std::string Show(const std::wstring& s) { return Show(sudoku::win32::Utf8(s)); }
inline std::string Show(const wchar_t* s) { return Show(std::wstring(s)); }
inline std::string Show(bool b) { return b ? "true" : "false"; }
template <typename T>
std::string Show(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A colour as (red, green, blue).
struct Rgb {
  COLORREF value;
  friend bool operator==(Rgb, Rgb) = default;
};
inline Rgb ToRgb(sudoku::Colour c) { return Rgb{static_cast<COLORREF>(c.value)}; }
inline std::string Show(Rgb c) {
  return "(" + std::to_string(GetRValue(c.value)) + ", " + std::to_string(GetGValue(c.value)) +
         ", " + std::to_string(GetBValue(c.value)) + ")";
}

// A control of an array by its index, as the program names it: "Text1(7)".
inline std::string Indexed(const char* array, int index) {
  return array + std::string("(") + std::to_string(index) + ")";
}

class Runner {
 public:
  // Runs one case; it passes when none of its checks fails.
  void Case(const std::string& name, const std::function<void()>& body) {
    const int failures_before = failures_;
    current_ = name;
    body();
    const bool ok = failures_ == failures_before;
    (ok ? passed_ : failed_) += 1;
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", name.c_str());
    std::fflush(stdout);
  }

  bool True(bool condition, const std::string& what) {
    if (!condition) Fail(what);
    return condition;
  }
  template <typename A, typename B>
  bool Equal(const A& actual, const B& expected, const std::string& what) {
    if (actual == expected) return true;
    Fail(what + ": got " + Show(actual) + ", want " + Show(expected));
    return false;
  }

  void Fail(const std::string& what) {
    ++failures_;
    std::printf("     %s: %s\n", current_.c_str(), what.c_str());
  }

  // Prints the closing line; the process's exit code.
  int Finish() const {
    std::printf("%d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
    return failed_ == 0 && passed_ > 0 ? 0 : 1;
  }

 private:
  std::string current_;
  int failures_ = 0, passed_ = 0, failed_ = 0;
};

}  // namespace check
