// Controls without a toolkit, for the behaviour's tests: each cell holds what it is given and
// reports it at once, as the seam asks; the rest shows nothing.
#pragma once

#include <string_view>

#include "window/controls.h"
#include "window/muligheter.h"

namespace sudoku {

class BareControls : public Controls {
 public:
  Muligheter* window = nullptr;
  void SetCellText(int cell, std::string_view text) override { window->Text1_Change(cell, text); }
  void SetCellColour(int, Colour) override {}
  void SetCaption(int, std::string_view) override {}
  void SetBold(int, bool) override {}
  void SetLabelColour(int, Colour) override {}
  void CentreLabel(int) override {}
  void SetSwatchColour(int, Colour) override {}
  void SetCellDescription(int, std::string_view) override {}
  void SetLabelDescription(int, std::string_view) override {}
  void Announce(std::string_view) override {}
  void ShowMessage(std::string_view, std::string_view) override {}
  void ShowQuestion(const Question&) override {}
  void CloseQuestion(const Question&) override {}
};

}  // namespace sudoku
