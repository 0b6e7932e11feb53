// Forgets a cell's undo history once it has grown past a limit.
#include "window/qt/undo_limit.h"

#include <QLineEdit>
#include <QMetaObject>
#include <cstdlib>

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
