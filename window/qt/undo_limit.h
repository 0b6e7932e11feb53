// Keeps a cell's undo history from growing without end.
#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace sudoku::qt {

// A QLineEdit records every character typed, pasted or deleted, 16 bytes each, until its text is
// set from code, and never gives the room back: setting the text empties the history but keeps
// its room. Once the history of `cell` holds more than `characters` of edits this forgets it,
// leaving the text, the cursor and the selection as they are; undo then reaches back to that
// point. A paste, cut or deletion from the keyboard that would record more than that at once is
// made as a write of the resulting text, which records nothing; a paste counts at its length on
// the clipboard, as the cell records all of it before cutting it at its first line break. So the
// history, and the room it keeps, stays under about twice the limit for edits from the keyboard;
// a paste from the context menu or a drop is no key, and is recorded whole. Owned by the cell.
class UndoLimit final : public QObject {
  Q_OBJECT

 public:
  UndoLimit(QLineEdit* cell, qsizetype characters);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Edited(const QString& text);
  void Forget();
  bool ReplaceSelection(const QKeyEvent& key);

  QLineEdit* cell_;
  qsizetype limit_;
  qsizetype recorded_ = 0;  // characters the history holds, counted from above
  qsizetype length_ = 0;    // of the text before the edit under way
  qsizetype selected_ = 0;  // characters selected before the edit under way
  bool user_edit_ = false;
  bool forgetting_ = false;
};

}  // namespace sudoku::qt
