// The announcing widget: hidden, given its words, and shown again, which is what a screen reader
// follows for a notification (Qt 6.4 has no announcement event of its own).
#include "window/qt/announcer.h"

namespace sudoku::qt {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Kunngjoring"));
  setFocusPolicy(Qt::NoFocus);
  // One pixel in the window's corner, below every other control, drawing nothing: yet it counts
  // as showing, as a screen reader needs.
  setGeometry(0, 0, 1, 1);
  lower();
  hide();
}

void Announcer::announce(const QString& words) {
  hide();
  words_ = words;
  show();
}

}  // namespace sudoku::qt
