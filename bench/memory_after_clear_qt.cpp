// Resident memory of the Qt window around a clear: at start, after pasting 1,000,000 characters
// into five cells, and after "Puss ut". Run offscreen by scripts/bench-memory.sh.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>

#include "window/qt/muligheter_window.h"

namespace {

// A field of /proc/self/status in megabytes: VmRSS now, VmHWM the highest so far.
double StatusMb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
  return -1;
}

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  sudoku::qt::MuligheterWindow window;
  window.show();
  Settle();
  const double start = StatusMb("VmRSS");

  QString text(1'000'000, u'x');
  text[500'000] = u'4';  // a digit, so the candidates are computed from it
  QApplication::clipboard()->setText(text);
  if (QApplication::clipboard()->text() != text) {
    std::printf("this platform's clipboard is not available\n");
    return 1;
  }
  for (int cell : {0, 7, 14, 21, 28}) {
    window.Text1(cell)->setFocus();
    QTest::keyClick(window.Text1(cell), Qt::Key_V, Qt::ControlModifier);
    Settle();
  }
  const double full = StatusMb("VmRSS");
  for (int cell : {0, 7, 14, 21, 28})
    if (window.Text1(cell)->text().size() != text.size()) {
      std::printf("a paste did not arrive\n");
      return 1;
    }

  QTest::mouseClick(window.Puss_ut_knappen(), Qt::LeftButton);
  Settle();
  const double after = StatusMb("VmRSS");
  const double peak = StatusMb("VmHWM");
  std::printf(
      "Qt window, resident memory: start %.1f MB; five cells of 1,000,000 characters %.1f MB "
      "(peak %.1f MB); after \"Puss ut\" %.1f MB = %.2f x start (target at most 1.5 x)\n",
      start, full, peak, after, after / start);
  return 0;
}
