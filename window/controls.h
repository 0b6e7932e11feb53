// What the window's behaviour tells its controls to show; each toolkit implements it.
#pragma once

#include <string_view>

#include "window/colour.h"
#include "window/question.h"

namespace sudoku {

// Cells are Text1(0..35), labels Mulighter(0..35), swatches Fargekode(0..5). The behaviour
// calls a setter only when what the control shows changes, and never asks a control for
// anything back: the board as shown lives in the behaviour, so a front-end keeps no copy.
class Controls {
 public:
  virtual ~Controls() = default;

  // Shows `text` in the cell, then reports the text the cell now holds through
  // Muligheter::Text1_Change(cell, held) before it returns. A cell may alter what it is given
  // (every window's cell keeps what precedes the first CR or LF, as a single-line box does): it
  // reports what it holds.
  virtual void SetCellText(int cell, std::string_view text) = 0;
  virtual void SetCellColour(int cell, Colour colour) = 0;

  virtual void SetCaption(int label, std::string_view caption) = 0;  // plain text, never markup
  virtual void SetBold(int label, bool bold) = 0;
  virtual void SetLabelColour(int label, Colour colour) = 0;
  virtual void CentreLabel(int label) = 0;

  virtual void SetSwatchColour(int swatch, Colour colour) = 0;

  // A screen reader's words beside the control's name: where a label stands, and in words what
  // its colour or the cell's colour tells.
  virtual void SetCellDescription(int cell, std::string_view words) = 0;
  virtual void SetLabelDescription(int label, std::string_view words) = 0;
  // Words a screen reader speaks once, politely, wherever the focus is: what a user action
  // changed elsewhere on the board. Called at most once for each action.
  virtual void Announce(std::string_view words) = 0;

  // The open question: its sentences, a line each, in a bubble at its place, and the cells it
  // marks outlined, until CloseQuestion; a question shown replaces the one before. A front-end
  // draws it and keeps no rule of its own on when it goes.
  virtual void ShowQuestion(const Question& question) = 0;
  // `was`: the question that was shown, so that what it covered and outlined is drawn again.
  virtual void CloseQuestion(const Question& was) = 0;

  // OK button only, no icon. Modal: returns once the user has closed it where the toolkit can
  // wait; a browser's returns at once, as nothing the fill step does after it needs the user.
  virtual void ShowMessage(std::string_view title, std::string_view text) = 0;
};

}  // namespace sudoku
