// The program as it starts: the window built, shown maximised, and ended after its first paint.
// With --count it prints its controls instead.
#include <QApplication>
#include <cstring>

#include "bench/startup.h"
#include "window/qt/muligheter_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  MuligheterWindow window;
  if (argc > 1 && std::strcmp(argv[1], "--count") == 0) {
    sudoku::bench::PrintControls(window);
    return 0;
  }
  new sudoku::bench::QuitAfterFirstPaint(window);
  window.showMaximized();
  return app.exec();
}
