// Maps Qt's key events in a cell to the grid's keys.
#include "window/qt/grid_keys_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "window/grid_keys.h"
#include "window/qt/muligheter_window.h"

namespace sudoku::qt {
namespace {

std::optional<GridKey> KeyOf(const QKeyEvent& event) {
  // The keypad's arrows come with the keypad modifier; any other modifier keeps the key's own
  // meaning, such as Shift+Left selecting.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    switch (event.key()) {
      case Qt::Key_Up:
        return GridKey::kUp;
      case Qt::Key_Down:
        return GridKey::kDown;
      case Qt::Key_Left:
        return GridKey::kLeft;
      case Qt::Key_Right:
        return GridKey::kRight;
      default:
        return std::nullopt;
    }
  }
  if (modifiers == Qt::AltModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
    return UnitKeyFor(static_cast<char>(event.key()));
  return std::nullopt;
}

int CellIndex(const MuligheterWindow& window, const QObject* watched) {
  for (int i = 0; i < kCellCount; ++i)
    if (window.Text1(i) == watched) return i;
  return -1;
}

}  // namespace

GridKeysFilter::GridKeysFilter(MuligheterWindow& window, Announce announce)
    : QObject(&window), window_(window), announce_(std::move(announce)) {}

bool GridKeysFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const auto* key_event = static_cast<QKeyEvent*>(event);
  const std::optional<GridKey> key = KeyOf(*key_event);
  const int cell = CellIndex(window_, watched);
  if (!key || cell < 0) return false;
  // Claimed before any shortcut can take the key; acted on when it is pressed.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  const QLineEdit* edit = window_.Text1(cell);
  CellCaret caret;
  caret.position = static_cast<std::size_t>(edit->cursorPosition());
  caret.length = static_cast<std::size_t>(edit->text().size());
  caret.selected =
      edit->hasSelectedText() ? static_cast<std::size_t>(edit->selectedText().size()) : 0;
  const KeyAnswer answer = Text1_KeyDown(window_.behaviour().shown(), cell, *key, caret);
  if (!answer.handled) return false;
  if (answer.focus >= 0) {
    QLineEdit* to = window_.Text1(answer.focus);
    to->setFocus(Qt::OtherFocusReason);
    to->selectAll();
  }
  if (!answer.words.empty()) announce_(answer.words);
  return true;
}

}  // namespace sudoku::qt
