// A cell's accessible text, as Qt reads a line edit but for the runs of its attributes.
#include "window/qt/cell_accessible.h"

#include <QFontMetrics>
#include <QValidator>

namespace sudoku::qt {

// Reads the cell as editable text. The text and editable-text interfaces handed out by
// interface_cast are this same object, so every query goes straight to the line edit.
CellAccessible::CellAccessible(QLineEdit* cell)
    : QAccessibleWidget(cell, QAccessible::EditableText) {}

QLineEdit* CellAccessible::cell() const { return static_cast<QLineEdit*>(widget()); }

QString CellAccessible::text(QAccessible::Text kind) const {
  // The value is the line edit's text as it stands. Other kinds, such as the name, are read as Qt
  // reads any widget.
  if (kind == QAccessible::Value) return cell()->text();
  return QAccessibleWidget::text(kind);
}

void CellAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value) {
    QAccessibleWidget::setText(kind, text);
    return;
  }
  // Text set through accessibility passes the cell's validator, if it has one, as typed text
  // would. Anything short of Acceptable is dropped whole and the cell keeps its text. The
  // validator may rewrite the copy, so the copy is what gets set.
  QString checked = text;
  int position = 0;
  if (const QValidator* validator = cell()->validator();
      validator && validator->validate(checked, position) != QValidator::Acceptable)
    return;
  cell()->setText(checked);
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // A read-only cell claims readOnly and not editable. Either way its text counts as selectable.
  if (cell()->isReadOnly())
    state.readOnly = true;
  else
    state.editable = true;
  state.selectableText = true;
  return state;
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// The cell holds at most one selection, at index 0, and any other index reads as the range 0..0.
// Example: in "123" with "23" selected, the start is 1 and the end is 1 + 2 = 3.
void CellAccessible::selection(int selection_index, int* start_offset, int* end_offset) const {
  *start_offset = *end_offset = 0;
  if (selection_index != 0) return;
  *start_offset = cell()->selectionStart();
  *end_offset = *start_offset + static_cast<int>(cell()->selectedText().size());
}

int CellAccessible::selectionCount() const { return cell()->hasSelectedText() ? 1 : 0; }

// Adding a selection replaces the one there is, since the cell holds only one.
void CellAccessible::addSelection(int start_offset, int end_offset) {
  setSelection(0, start_offset, end_offset);
}

void CellAccessible::removeSelection(int selection_index) {
  if (selection_index == 0) cell()->deselect();
}

void CellAccessible::setSelection(int selection_index, int start_offset, int end_offset) {
  // The line edit takes a start and a length, so the end offset becomes a length. Example: 1..3
  // selects two characters from offset 1.
  if (selection_index == 0) cell()->setSelection(start_offset, end_offset - start_offset);
}

int CellAccessible::cursorPosition() const { return cell()->cursorPosition(); }

void CellAccessible::setCursorPosition(int position) { cell()->setCursorPosition(position); }

QString CellAccessible::text(int start_offset, int end_offset) const {
  // Only a reversed range is turned away here; mid cuts a range that runs past the text's end.
  if (start_offset > end_offset) return {};
  return cell()->text().mid(start_offset, end_offset - start_offset);
}

// Offset -2 stands for the caret's.
QString CellAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                                         int* start_offset, int* end_offset) const {
  // All three boundary queries do this: the caret's -2 becomes the real caret position before Qt's
  // default splitting by character, word or line works over text() and characterCount().
  if (offset == -2) offset = cursorPosition();
  return QAccessibleTextInterface::textBeforeOffset(offset, boundary_type, start_offset,
                                                    end_offset);
}

QString CellAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                                        int* start_offset, int* end_offset) const {
  if (offset == -2) offset = cursorPosition();
  return QAccessibleTextInterface::textAfterOffset(offset, boundary_type, start_offset, end_offset);
}

QString CellAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                                     int* start_offset, int* end_offset) const {
  if (offset == -2) offset = cursorPosition();
  return QAccessibleTextInterface::textAtOffset(offset, boundary_type, start_offset, end_offset);
}

int CellAccessible::characterCount() const { return static_cast<int>(cell()->text().size()); }

QRect CellAccessible::characterRect(int offset) const {
  const QString character = text(offset, offset + 1);
  if (character.isEmpty()) return {};
  // Qt tells where the caret stands; the character stands as far from it as the text between.
  const QLineEdit* edit = cell();
  const QFontMetrics metrics(edit->font());
  const QString all = edit->text();
  const int caret = edit->cursorPosition();
  const QRect caret_rect = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // x starts at the centre of the caret's rectangle. It moves right by the width of the text from
  // the caret to the offset, or left by the width from the offset to the caret. Example: in "123"
  // with the caret at 1, offset 2 lies one width of "2" to the right.
  int x = caret_rect.center().x();
  if (offset >= caret)
    x += metrics.horizontalAdvance(all.mid(caret, offset - caret));
  else
    x -= metrics.horizontalAdvance(all.mid(offset, caret - offset));
  QRect rect(x, caret_rect.top(), metrics.horizontalAdvance(character), metrics.height());
  // The rectangle is given in screen coordinates, as offsetAtPoint takes its point in them.
  rect.moveTo(edit->mapToGlobal(rect.topLeft()));
  return rect;
}

int CellAccessible::offsetAtPoint(const QPoint& point) const {
  return cell()->cursorPositionAt(cell()->mapFromGlobal(point));
}

// Scrolling is done by moving the caret to the substring's end, which the line edit keeps in view.
void CellAccessible::scrollToSubstring(int, int end_index) { cell()->setCursorPosition(end_index); }

QString CellAccessible::attributes(int, int* start_offset, int* end_offset) const {
  // A cell's text has one look throughout: one run, with no attributes, over all of it.
  *start_offset = 0;
  *end_offset = characterCount();
  return {};
}

void CellAccessible::deleteText(int start_offset, int end_offset) {
  // Offsets count characters of the text as it stands, and the whole edited text is set at once.
  // Example: removing 1..3 from "123" leaves "1".
  cell()->setText(cell()->text().remove(start_offset, end_offset - start_offset));
}

void CellAccessible::insertText(int offset, const QString& text) {
  cell()->setText(cell()->text().insert(offset, text));
}

void CellAccessible::replaceText(int start_offset, int end_offset, const QString& text) {
  // Replacing removes the range and inserts the new text in its place in one set. Example: "123"
  // with 1..2 replaced by "9" becomes "193".
  cell()->setText(cell()->text().replace(start_offset, end_offset - start_offset, text));
}

}  // namespace sudoku::qt
