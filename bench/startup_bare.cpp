// A bare Qt program to compare start-up against: as many plain controls of each kind as the
// program's window has, shown maximised, ended after the first paint. With --count it prints
// its controls instead.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "bench/startup.h"

namespace {

// The program's window: 21 drawn shapes (the dark square, 14 lines, 6 swatches), 36 cells,
// 36 candidate labels, 6 legend captions, the title, the picture, and 2 buttons.
constexpr int kShapes = 21;
constexpr int kCells = 36;
constexpr int kTextLabels = 36 + 6 + 1;
constexpr int kPictures = 1;
constexpr int kButtons = 2;

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(672, 545);

  // Placed on a plain grid, each where it is seen, as the program places its controls.
  int slot = 0;
  auto place = [&slot](QWidget* control) {
    control->setGeometry(10 + slot % 12 * 55, 10 + slot / 12 * 40, 50, 30);
    ++slot;
  };
  for (int i = 0; i < kShapes; ++i) place(new QWidget(&window));
  for (int i = 0; i < kCells; ++i) place(new QLineEdit(QStringLiteral("D"), &window));
  for (int i = 0; i < kTextLabels; ++i) place(new QLabel(QStringLiteral("123456"), &window));
  for (int i = 0; i < kPictures; ++i) place(new QLabel(&window));
  for (int i = 0; i < kButtons; ++i) place(new QPushButton(QStringLiteral("Knapp"), &window));

  return sudoku::bench::Run(app, window, argc, argv);
}
