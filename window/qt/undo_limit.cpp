// Forgets a cell's undo history once it has grown past a limit.
#include "window/qt/undo_limit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <algorithm>
#include <cstdlib>

#include "window/qt/single_line.h"

namespace sudoku::qt {

UndoLimit::UndoLimit(QLineEdit* cell, qsizetype characters)
    : QObject(cell), cell_(cell), limit_(characters), length_(cell->text().size()) {
  // textEdited comes before textChanged, and selectionChanged after both, so while an edit is
  // reported the selection it replaced is still known here.
  connect(cell, &QLineEdit::textEdited, this, &UndoLimit::Edited);
  connect(cell, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!user_edit_) recorded_ = 0;  // a text set from code clears the history
    user_edit_ = false;
    length_ = text.size();
  });
  connect(cell, &QLineEdit::selectionChanged, this,
          [this] { selected_ = cell_->selectionLength(); });
  cell->installEventFilter(this);
}

bool UndoLimit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != cell_ || event->type() != QEvent::KeyPress || cell_->isReadOnly()) return false;
  return ReplaceSelection(*static_cast<QKeyEvent*>(event));
}

// Makes a large keyboard edit as the cell would, but as one write: the selection (if any) gives
// way to what the key puts in, the cursor stands after it, and a cut leaves the clipboard holding
// what was cut. Returns false, leaving the key to the cell, for every edit under the limit.
bool UndoLimit::ReplaceSelection(const QKeyEvent& key) {
  const qsizetype selected = cell_->selectionLength();
  QString put;
  if (key.matches(QKeySequence::Paste)) {
    put = QGuiApplication::clipboard()->text();
  } else if (key.matches(QKeySequence::Cut)) {
    if (selected > limit_) QGuiApplication::clipboard()->setText(cell_->selectedText());
  } else if (key.key() != Qt::Key_Delete && key.key() != Qt::Key_Backspace) {
    return false;
  }
  // The cell records every character of a paste before its validator cuts it at the first line
  // break, so what counts against the limit is the text as it stands on the clipboard.
  if (selected + put.size() <= limit_) return false;
  put.truncate(FirstLineLength(put));  // a cell keeps one line
  const int start = selected > 0 ? cell_->selectionStart() : cell_->cursorPosition();
  const QString text = cell_->text();
  cell_->setText(text.left(start) + put + text.mid(start + selected));
  cell_->setCursorPosition(static_cast<int>(start + put.size()));
  return true;
}

void UndoLimit::Edited(const QString& text) {
  user_edit_ = true;
  // An edit records each character it removes and each it inserts: at least the change in
  // length, and the replaced selection twice over.
  recorded_ += std::max<qsizetype>(1, std::abs(text.size() - length_) + 2 * selected_);
  if (recorded_ <= limit_ || forgetting_) return;
  forgetting_ = true;
  // Once the edit has run to its end, not in the middle of it.
  QMetaObject::invokeMethod(this, &UndoLimit::Forget, Qt::QueuedConnection);
}

void UndoLimit::Forget() {
  forgetting_ = false;
  recorded_ = 0;
  const int cursor = cell_->cursorPosition();
  const int start = cell_->selectionStart();
  const int selected = cell_->selectionLength();
  // Setting the text it holds clears the history and raises no change.
  cell_->setText(cell_->text());
  if (selected == 0)
    cell_->setCursorPosition(cursor);
  else if (cursor == start)
    cell_->setSelection(start + selected, -selected);
  else
    cell_->setSelection(start, selected);
}

}  // namespace sudoku::qt
