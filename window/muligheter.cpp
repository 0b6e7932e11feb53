// The window's handlers, the candidate display and the fill-in step.
#include "window/muligheter.h"

#include <limits>

#include "logic/cell_source.h"
#include "logic/spare_room.h"
#include "logic/sure_cells.h"
#include "window/accessible_names.h"

namespace sudoku {
namespace {

// The logic reads the cells' texts from the board as shown.
class ShownCells final : public CellSource {
 public:
  explicit ShownCells(const ShownBoard& board) : board_(board) {}
  std::string_view CellText(int cell) const override { return board_.cells[cell].text; }

 private:
  const ShownBoard& board_;
};

}  // namespace

void Muligheter::Form_Load() {
  // AutoUpdate is still false, so each emptied cell only copies its text to its label.
  for (int i = 0; i < kCellCount; ++i) {
    WriteCell(i, "");
    ShowCaption(i, "");
    CentreLabel(i);
    DescribeLabel(i);
  }
  state_.AutoUpdate = true;
  state_.StepNumber = 0;
  FillStepColours(state_.StepColour);
  for (int k = 0; k < kLegendSwatches; ++k) ColourSwatch(k, state_.StepColour[k + 1]);
  UpdateCandidates();
}

void Muligheter::Text1_Change(int index, std::string_view text) {
  if (index < 0 || index >= kCellCount) return;
  shown_.cells[index].text.assign(text);
  GiveBackSpareRoom(shown_.cells[index].text);
  ShowCaption(index, text);
  if (state_.AutoUpdate) UpdateCandidates();
}

void Muligheter::Puss_ut_knappen_Click() {
  state_.StepNumber = 0;
  state_.AutoUpdate = false;
  for (int i = 0; i < kCellCount; ++i) {
    WriteCell(i, "");
    ShowBold(i, false);
  }
  state_.AutoUpdate = true;
  UpdateCandidates();
}

void Muligheter::ComputeCandidates() {
  sudoku::ComputeCandidates(ShownCells(shown_), state_.units, state_.Candidates);
}

void Muligheter::ShowCandidates() {
  for (int i = 0; i < kCellCount; ++i) {
    const std::string& text = shown_.cells[i].text;
    const LabelLook& label = shown_.labels[i];
    if (text.empty()) {
      ShowCaption(i, state_.Candidates[i]);
      if (label.caption.size() == 1) ColourLabel(i, kSingleCandidateGreen);
    }
    // Deliberately never clears bold: only the clear button does.
    if (label.caption == text) {
      ShowBold(i, true);
      ColourLabel(i, kBlack);
    }
  }
}

void Muligheter::FillInSureCells() {
  // The count saturates rather than wrap; a step that could not raise it must not lower it.
  const bool counted = state_.StepNumber < std::numeric_limits<std::int16_t>::max();
  if (counted) ++state_.StepNumber;

  const bool found = FillSureCells(state_.Candidates, [&](int cell, std::string_view digit) {
    // Colour first, so the digit shows in its step's colour from the moment it is written.
    ColourCell(cell, ColourOfStep(state_.StepColour, state_.StepNumber), state_.StepNumber);
    state_.AutoUpdate = false;
    WriteCell(cell, digit);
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

void Muligheter::WriteCell(int cell, std::string_view text) {
  // The control reports what it now holds through Text1_Change before this returns.
  if (shown_.cells[cell].text != text) controls_.SetCellText(cell, text);
}

void Muligheter::ColourCell(int cell, Colour colour, int step) {
  CellLook& look = shown_.cells[cell];
  if (look.colour != colour) {
    look.colour = colour;
    controls_.SetCellColour(cell, colour);
  }
  std::string words = FilledInStepWords(step);
  if (look.description != words) {
    look.description = std::move(words);
    controls_.SetCellDescription(cell, look.description);
  }
}

void Muligheter::ShowCaption(int label, std::string_view caption) {
  LabelLook& look = shown_.labels[label];
  if (look.caption == caption) return;
  look.caption.assign(caption);
  GiveBackSpareRoom(look.caption);
  controls_.SetCaption(label, look.caption);
}

void Muligheter::ShowBold(int label, bool bold) {
  if (shown_.labels[label].bold == bold) return;
  shown_.labels[label].bold = bold;
  controls_.SetBold(label, bold);
}

void Muligheter::ColourLabel(int label, Colour colour) {
  if (shown_.labels[label].colour == colour) return;
  shown_.labels[label].colour = colour;
  controls_.SetLabelColour(label, colour);
  DescribeLabel(label);
}

void Muligheter::DescribeLabel(int label) {
  LabelLook& look = shown_.labels[label];
  std::string words = CandidatesDescription(label, look.colour == kSingleCandidateGreen);
  if (look.description == words) return;
  look.description = std::move(words);
  controls_.SetLabelDescription(label, look.description);
}

void Muligheter::CentreLabel(int label) {
  if (shown_.labels[label].centred) return;
  shown_.labels[label].centred = true;
  controls_.CentreLabel(label);
}

void Muligheter::ColourSwatch(int swatch, Colour colour) {
  if (shown_.swatches[swatch] == colour) return;
  shown_.swatches[swatch] = colour;
  controls_.SetSwatchColour(swatch, colour);
}

}  // namespace sudoku
