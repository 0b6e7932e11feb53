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
    return AltKeyFor(static_cast<char>(event.key()));
  return std::nullopt;
}

// The focus first, then the whole text selected: a screen reader reads the cell, then its text.
void SelectCell(QLineEdit* cell) {
  cell->setFocus(Qt::OtherFocusReason);
  cell->selectAll();
}

int CellIndex(const MuligheterWindow& window, const QObject* watched) {
  for (int i = 0; i < kCellCount; ++i)
    if (window.Text1(i) == watched) return i;
  return -1;
}

// The widget that Tab (or Shift+Tab, `back`) takes the focus to from `from`, as Qt would.
QWidget* TabTarget(QWidget* from, bool back) {
  QWidget* to = from;
  do {
    to = back ? to->previousInFocusChain() : to->nextInFocusChain();
  } while (to != from &&
           !(to->isVisible() && to->isEnabled() && (to->focusPolicy() & Qt::TabFocus)));
  return to;
}

}  // namespace

GridKeysFilter::GridKeysFilter(MuligheterWindow& window, Announce announce)
    : QObject(&window), window_(window), announce_(std::move(announce)) {}

bool GridKeysFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const auto* key_event = static_cast<QKeyEvent*>(event);
  const int cell = CellIndex(window_, watched);
  // Qt's own Tab into a cell selects its text before it tells of the focus, and Orca reads the
  // selected text, then the cell with it again. Moved here, as for an arrow, the focus comes
  // first.
  const bool tab = key_event->key() == Qt::Key_Tab || key_event->key() == Qt::Key_Backtab;
  if (tab && event->type() == QEvent::KeyPress && cell >= 0 &&
      (key_event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
    QWidget* to = TabTarget(window_.Text1(cell), key_event->key() == Qt::Key_Backtab);
    const int to_cell = CellIndex(window_, to);
    if (to_cell < 0) return false;
    SelectCell(window_.Text1(to_cell));
    return true;
  }
  const std::optional<GridKey> key = KeyOf(*key_event);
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
  const KeyAnswer answer = window_.behaviour().Text1_KeyDown(cell, *key, caret);
  if (!answer.handled) return false;
  if (answer.focus >= 0) SelectCell(window_.Text1(answer.focus));
  if (!answer.words.empty()) announce_(answer.words);
  return true;
}

}  // namespace sudoku::qt
