// The behaviour of the window Muligheter: its state record, event handlers and procedures.
#pragma once

#include <cstdint>

#include "logic/candidates.h"
#include "logic/unit_texts.h"
#include "window/controls.h"
#include "window/step_colours.h"

namespace sudoku {

// The fields the window's procedures share; all start zeroed when the window is created.
struct WindowState {
  UnitTexts units;  // RowText, ColumnText, BoxText
  CandidateStrings Candidates;
  std::int16_t StepNumber = 0;  // fill-in steps that filled something since load or clear
  StepColourTable StepColour{};
  bool AutoUpdate = false;  // whether a cell's change recomputes and redisplays the candidates
};

inline constexpr char kCaption[] = "Sudoku";
inline constexpr char kNothingSure[] = "Ingen sikre fins (eller ferdig).";

// Works only through Controls, so every toolkit's window shares it. A front-end forwards
// its load, cell-change and button-click events to the handlers below.
class Muligheter {
 public:
  explicit Muligheter(Controls& controls) : controls_(controls) {}
  Muligheter(const Muligheter&) = delete;
  Muligheter& operator=(const Muligheter&) = delete;

  // Handlers.
  void Form_Load();
  void Text1_Change(int index);  // index: the cell whose text changed, 0..35
  void Fyll_inn_knappen_Click() { FillInSureCells(); }
  void Puss_ut_knappen_Click();

  // Procedures.
  void ComputeCandidates();
  void ShowCandidates();
  void FillInSureCells();

  const WindowState& state() const { return state_; }
  WindowState& state() { return state_; }

 private:
  void UpdateCandidates();

  Controls& controls_;
  WindowState state_;
};

}  // namespace sudoku
