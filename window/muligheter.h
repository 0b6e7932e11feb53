// The behaviour of the window Muligheter: its state record, the board as shown, event handlers
// and procedures.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "logic/candidates.h"
#include "logic/unit_texts.h"
#include "window/controls.h"
#include "window/grid_keys.h"
#include "window/kept_board.h"
#include "window/shown_board.h"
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

// Owns the board as shown and tells the controls every change, so every toolkit's window shares
// it. A front-end forwards its load, cell-change and button-click events to the handlers below.
class Muligheter {
 public:
  explicit Muligheter(Controls& controls) : controls_(controls) {}
  Muligheter(const Muligheter&) = delete;
  Muligheter& operator=(const Muligheter&) = delete;

  // Handlers.
  void Form_Load();
  // index: the cell whose text changed, 0..35; text: what the cell now holds, as UTF-8.
  void Text1_Change(int index, std::string_view text);
  void Fyll_inn_knappen_Click() { FillInSureCells(); }
  void Puss_ut_knappen_Click();
  // After Form_Load: shows a kept board again as it was shown, and goes on from its step count.
  // The texts go into the cells as a bulk change, as the clear button's do; nothing is announced.
  // kept: as ReadKeptText gives it.
  void Restore(const KeptBoard& kept);
  // A grid key in cell `cell` (0..35), the caret as it stands before the key acts: what the
  // front-end does with it. The why key and the unit keys open their question as well, through
  // the controls. A front-end forwards the key's own kKey event before this, or not at all.
  KeyAnswer Text1_KeyDown(int cell, GridKey key, const CellCaret& caret);
  // What the user did while a question may be open: closes it as kQuestionEnds says, and returns
  // whether the event ends there. Every change of the board closes it here already.
  bool Question_Event(QuestionEvent event);
  // The window's client area, and where the grid stands in it, now: the next question is placed
  // in it. A new room closes the open question.
  void Form_Resize(const QuestionRoom& room);

  // Procedures.
  void ComputeCandidates();
  void ShowCandidates();
  void FillInSureCells();

  const WindowState& state() const { return state_; }
  WindowState& state() { return state_; }
  // What the controls show; a toolkit that asks at paint time reads it here.
  const ShownBoard& shown() const { return shown_; }
  // The question the controls show now; none while none is open.
  const std::optional<Question>& question() const { return question_; }
  const QuestionRoom& room() const { return room_; }

 private:
  void UpdateCandidates();
  void OpenQuestion(Question question);
  void CloseQuestion();
  // Says in words what the colours tell, and which cells are sure; returns whether that changed.
  bool DescribeBoard();

  // Each changes the board as shown, and tells the controls only when something changed.
  void WriteCell(int cell, std::string_view text);
  void ColourCell(int cell, Colour colour);
  void ShowCaption(int label, std::string_view caption);
  void ShowBold(int label, bool bold);
  void ColourLabel(int label, Colour colour);
  void DescribeCell(int cell);
  void DescribeLabel(int label, bool sure);
  void CentreLabel(int label);
  void ColourSwatch(int swatch, Colour colour);

  Controls& controls_;
  WindowState state_;
  ShownBoard shown_;
  std::bitset<kCellCount> sure_;  // the empty cells with one candidate, as last described
  std::optional<Question> question_;
  // The question that the last key closed, until a click, the focus leaving, Escape, a change
  // of the board or another key: the same unit key pressed again answers its second question,
  // though its own key event has closed the first (a new room may have closed it too).
  std::optional<Question> closed_by_key_;
  QuestionRoom room_;

  // What a cell's words were last made from. A keystroke changes the words of a few cells only,
  // so the others' are not made again.
  struct CellWordsSource {
    int filled_in_step = 0;
    bool empty = false;
    std::string candidates;  // an empty cell's, unless a fill step wrote it; at most six digits
  };
  std::array<CellWordsSource, kCellCount> cell_words_from_;
  bool described_ = false;  // whether every cell and label has had its words made once
};

}  // namespace sudoku
