// Starts the program: one window, shown maximised.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "window/qt/muligheter_window.h"

namespace {

const char* program = "sudokuhjelp";

void SayNoDisplay() {
  std::fprintf(stderr,
               "%s: no display to open the window on. Start it from a desktop session, or "
               "without a screen under a virtual one: xvfb-run %s\n",
               program, program);
  std::fflush(stderr);
}

// Qt ends the process with a core dump when it finds no display; say why and leave cleanly.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return;
  }
  SayNoDisplay();
  std::_Exit(EXIT_FAILURE);
}

bool DisplayLikelyAbsent() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
         qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
  return false;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc > 0) program = argv[0];
  if (DisplayLikelyAbsent()) {
    SayNoDisplay();
    return EXIT_FAILURE;
  }
  const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sudokuhjelp.sudokuhjelp"));

  sudoku::qt::MuligheterWindow window;
  window.show();
  return app.exec();
}
