// What the window's behaviour needs from its controls, and nothing more; each toolkit implements
// it.
#pragma once

#include <string_view>

#include "logic/cell_source.h"
#include "window/colour.h"

namespace sudoku {

// Cells are Text1(0..35), labels Mulighter(0..35), swatches Fargekode(0..5).
class Controls : public CellSource {
 public:
  // Must raise the cell's change handler, Muligheter::Text1_Change(cell), before it returns;
  // writing the text a cell already holds may skip it.
  virtual void SetCellText(int cell, std::string_view text) = 0;
  virtual void SetCellColour(int cell, Colour colour) = 0;

  virtual std::string_view Caption(int label) const = 0;
  virtual void SetCaption(int label, std::string_view caption) = 0;
  virtual void SetBold(int label, bool bold) = 0;
  virtual void SetLabelColour(int label, Colour colour) = 0;
  virtual void CentreLabel(int label) = 0;

  virtual void SetSwatchColour(int swatch, Colour colour) = 0;

  // Modal: returns once the user has closed it. OK button only, no icon.
  virtual void ShowMessage(std::string_view title, std::string_view text) = 0;
};

}  // namespace sudoku
