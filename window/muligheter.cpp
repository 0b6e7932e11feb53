// The window's handlers, the candidate display and the fill-in step.
#include "window/muligheter.h"

#include <limits>

#include "logic/sure_cells.h"

namespace sudoku {

void Muligheter::Form_Load() {
  // AutoUpdate is still false, so each emptied cell only copies its text to its label.
  for (int i = 0; i < kCellCount; ++i) {
    controls_.SetCellText(i, "");
    controls_.SetCaption(i, "");
    controls_.CentreLabel(i);
  }
  state_.AutoUpdate = true;
  state_.StepNumber = 0;
  FillStepColours(state_.StepColour);
  for (int k = 0; k < kLegendSwatches; ++k) controls_.SetSwatchColour(k, state_.StepColour[k + 1]);
  UpdateCandidates();
}

void Muligheter::Text1_Change(int index) {
  if (index < 0 || index >= kCellCount) return;
  controls_.SetCaption(index, controls_.CellText(index));
  if (state_.AutoUpdate) UpdateCandidates();
}

void Muligheter::Puss_ut_knappen_Click() {
  state_.StepNumber = 0;
  state_.AutoUpdate = false;
  for (int i = 0; i < kCellCount; ++i) {
    controls_.SetCellText(i, "");
    controls_.SetBold(i, false);
  }
  state_.AutoUpdate = true;
  UpdateCandidates();
}

void Muligheter::ComputeCandidates() {
  sudoku::ComputeCandidates(controls_, state_.units, state_.Candidates);
}

void Muligheter::ShowCandidates() {
  for (int i = 0; i < kCellCount; ++i) {
    if (controls_.CellText(i).empty()) {
      controls_.SetCaption(i, state_.Candidates[i]);
      if (controls_.Caption(i).size() == 1) controls_.SetLabelColour(i, kSingleCandidateGreen);
    }
    // Deliberately never clears bold: only the clear button does.
    if (controls_.Caption(i) == controls_.CellText(i)) {
      controls_.SetBold(i, true);
      controls_.SetLabelColour(i, kBlack);
    }
  }
}

void Muligheter::FillInSureCells() {
  // The count saturates rather than wrap; a step that could not raise it must not lower it.
  const bool counted = state_.StepNumber < std::numeric_limits<std::int16_t>::max();
  if (counted) ++state_.StepNumber;

  const bool found = FillSureCells(state_.Candidates, [&](int cell, std::string_view digit) {
    // Colour first, so the digit shows in its step's colour from the moment it is written.
    controls_.SetCellColour(cell, ColourOfStep(state_.StepColour, state_.StepNumber));
    state_.AutoUpdate = false;
    controls_.SetCellText(cell, digit);
  });
  if (!found) {
    controls_.ShowMessage(kCaption, kNothingSure);
    if (counted) --state_.StepNumber;
  }
  state_.AutoUpdate = true;
  UpdateCandidates();
}

void Muligheter::UpdateCandidates() {
  ComputeCandidates();
  ShowCandidates();
}

}  // namespace sudoku
