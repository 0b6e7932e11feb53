// Working set of the Windows window around a clear: at start, after pasting 1,000,000 characters
// into five cells, and after "Puss ut". A plain program for Wine or Windows, run by
// scripts/bench-memory.sh.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>
#include <string>

#include "tests/win32/window_driver.h"

namespace {

PROCESS_MEMORY_COUNTERS Counters() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters;
}

double Mb(SIZE_T bytes) { return static_cast<double>(bytes) / (1 << 20); }

}  // namespace

int main() {
  sudoku::win32::MuligheterWindow window(GetModuleHandleW(nullptr));
  window.Show();
  driver::Pump(window);
  const double start = Mb(Counters().WorkingSetSize);

  std::wstring text(1'000'000, L'x');
  text[500'000] = L'4';  // a digit, so the candidates are computed from it
  if (!driver::PutOnClipboard(text)) {
    std::printf("the clipboard takes no text\n");
    return 1;
  }
  for (int cell : {0, 7, 14, 21, 28}) {
    SetFocus(window.Text1(cell));
    SendMessageW(window.Text1(cell), WM_PASTE, 0, 0);
    driver::Pump(window);
    if (GetWindowTextLengthW(window.Text1(cell)) != static_cast<int>(text.size())) {
      std::printf("a paste did not arrive\n");
      return 1;
    }
  }
  const double full = Mb(Counters().WorkingSetSize);

  driver::Click(window, window.Puss_ut_knappen());
  const PROCESS_MEMORY_COUNTERS after = Counters();
  std::printf(
      "Windows window, working set: start %.1f MB; five cells of 1,000,000 characters %.1f MB "
      "(peak %.1f MB); after \"Puss ut\" %.1f MB = %.2f x start (target at most 1.5 x)\n",
      start, full, Mb(after.PeakWorkingSetSize), Mb(after.WorkingSetSize),
      Mb(after.WorkingSetSize) / start);
  return 0;
}
