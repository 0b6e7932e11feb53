// The program as it starts: the window built, shown maximised, and ended after its first paint.
// With --count it prints its controls instead.
#include <QApplication>

#include "bench/startup.h"
#include "window/qt/muligheter_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  sudoku::qt::MuligheterWindow window;
  return sudoku::bench::Run(app, window, argc, argv);
}
