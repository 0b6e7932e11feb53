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
  // Shown and hidden with the announcer, as its child.
  words_inside_ = new AnnouncedWords(this);
  hide();
}

void Announcer::announce(const QString& words) {
  hide();
  words_ = words;
  show();
}

AnnouncedWords::AnnouncedWords(Announcer* announcer) : QWidget(announcer) {
  setObjectName(QStringLiteral("Kunngjoring_tekst"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);
}

}  // namespace sudoku::qt
