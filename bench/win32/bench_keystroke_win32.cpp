// Time of a keystroke in the Windows window, its recomputation and redisplay painted included:
// a plain program for Wine or Windows, printing this thread's processor time per keystroke (which
// other work on a busy machine does not inflate) and the wall-clock median and slowest.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "window/win32/muligheter_window.h"

namespace {

double ThreadMilliseconds() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  auto ms = [](FILETIME f) {
    return (static_cast<ULONGLONG>(f.dwHighDateTime) << 32 | f.dwLowDateTime) / 10000.0;
  };
  return ms(kernel) + ms(user);
}

}  // namespace

int main() {
  sudoku::win32::MuligheterWindow w(GetModuleHandleW(nullptr));
  w.Show();
  UpdateWindow(w.hwnd());
  SetFocus(w.Text1(14));
  constexpr int kKeystrokes = 201;  // a digit and its deletion by turns
  std::vector<double> wall;
  const double cpu_start = ThreadMilliseconds();
  for (int k = 0; k < kKeystrokes; ++k) {
    const auto start = std::chrono::steady_clock::now();
    SendMessageW(w.Text1(14), WM_CHAR, k % 2 ? VK_BACK : L'4', 1);
    RedrawWindow(w.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    wall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  const double cpu = (ThreadMilliseconds() - cpu_start) / kKeystrokes;
  std::sort(wall.begin(), wall.end());
  // The target: under half a frame (8 ms) of processor time.
  std::printf(
      "keystroke with redisplay: %.2f ms processor time (target under 8 ms); "
      "%.2f ms median, %.2f ms slowest by the clock\n",
      cpu, wall[wall.size() / 2], wall.back());
  // The last keystroke was a 4: a peer's candidates must show it, or nothing was timed.
  return w.behaviour().shown().labels[15].caption == "12356" ? 0 : 1;
}
