// The window's handlers, the candidate display and the fill-in step.
#include "window/muligheter.h"

#include <cassert>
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
  }
  state_.AutoUpdate = true;
  state_.StepNumber = 0;
  FillStepColours(state_.StepColour);
  for (int k = 0; k < kLegendSwatches; ++k) ColourSwatch(k, state_.StepColour[k + 1]);
  UpdateCandidates();
  DescribeBoard();
}

void Muligheter::Text1_Change(int index, std::string_view text) {
  if (index < 0 || index >= kCellCount) return;
  CellLook& cell = shown_.cells[index];
  // Whatever changes a cell's text, its fill step no longer wrote what it holds, and the question
  // on screen spoke of the board before.
  if (cell.text != text) {
    cell.filled_in_step = 0;
    Question_Event(QuestionEvent::kBoardChanged);
  }
  cell.text.assign(text);
  GiveBackSpareRoom(cell.text);
  ShowCaption(index, text);
  if (!state_.AutoUpdate) return;
  UpdateCandidates();
  if (DescribeBoard()) controls_.Announce(SureCountWords(static_cast<int>(sure_.count())));
}

void Muligheter::Puss_ut_knappen_Click() {
  Question_Event(QuestionEvent::kBoardChanged);
  state_.StepNumber = 0;
  state_.AutoUpdate = false;
  for (int i = 0; i < kCellCount; ++i) {
    WriteCell(i, "");
    ShowBold(i, false);
  }
  state_.AutoUpdate = true;
  UpdateCandidates();
  if (DescribeBoard()) controls_.Announce(SureCountWords(static_cast<int>(sure_.count())));
}

void Muligheter::Restore(const KeptBoard& kept) {
  // ReadKeptText gives no other board: the step count fits the state's, and every cell's fill
  // step is one of those counted, none for an empty cell.
  assert(kept.step_number >= 0 && kept.step_number <= std::numeric_limits<std::int16_t>::max());
  Question_Event(QuestionEvent::kBoardChanged);
  state_.AutoUpdate = false;
  for (int i = 0; i < kCellCount; ++i) {
    const KeptCell& cell = kept.cells[i];
    assert(cell.filled_in_step >= 0 && cell.filled_in_step <= kept.step_number);
    assert(!cell.text.empty() || cell.filled_in_step == 0);
    if (cell.colour) ColourCell(i, *cell.colour);
    WriteCell(i, cell.text);
    // A cell that would not take the text as kept holds something no fill step wrote.
    CellLook& look = shown_.cells[i];
    look.filled_in_step = look.text == cell.text ? cell.filled_in_step : 0;
  }
  // Bold and a label's colour stay once set, so the texts alone do not tell them. The candidates
  // shown next only set what they set when these were kept.
  for (int i = 0; i < kCellCount; ++i) {
    ShowBold(i, kept.labels[i].bold);
    if (kept.labels[i].colour) ColourLabel(i, *kept.labels[i].colour);
  }
  state_.StepNumber = static_cast<std::int16_t>(kept.step_number);
  state_.AutoUpdate = true;
  UpdateCandidates();
  DescribeBoard();
}

KeyAnswer Muligheter::Text1_KeyDown(int cell, GridKey key, const CellCaret& caret) {
  // The question open as the key came: still open, or closed by the key's own event just now.
  const std::optional<Question> open = question_ ? question_ : std::move(closed_by_key_);
  closed_by_key_.reset();
  KeyAnswer answer = sudoku::Text1_KeyDown(shown_, cell, key, caret, open ? &*open : nullptr);
  if (answer.question) OpenQuestion(std::move(*answer.question));
  answer.question.reset();
  return answer;
}

bool Muligheter::Question_Event(QuestionEvent event) {
  // Only the key's own Text1_KeyDown may look back past it. A modifier alone, and a new size or
  // scale, which the user does not do between two presses, leave it.
  if (event == QuestionEvent::kKey)
    closed_by_key_ = question_;
  else if (event != QuestionEvent::kModifierAlone && event != QuestionEvent::kResize &&
           event != QuestionEvent::kScaleChanged)
    closed_by_key_.reset();
  const QuestionEnd& end = EndOn(event);
  if (!question_ || !end.closes) return false;
  CloseQuestion();
  return end.consumed;
}

void Muligheter::Form_Resize(const QuestionRoom& room) {
  if (room == room_) return;
  room_ = room;
  Question_Event(QuestionEvent::kResize);
}

void Muligheter::OpenQuestion(Question question) {
  CloseQuestion();
  question.place = PlaceQuestion(room_, question.subject.cell);
  question_ = std::move(question);
  controls_.ShowQuestion(*question_);
}

void Muligheter::CloseQuestion() {
  if (!question_) return;
  const Question was = std::move(*question_);
  question_.reset();
  controls_.CloseQuestion(was);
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
  Question_Event(QuestionEvent::kBoardChanged);
  // The count saturates rather than wrap; a step that could not raise it must not lower it.
  const bool counted = state_.StepNumber < std::numeric_limits<std::int16_t>::max();
  if (counted) ++state_.StepNumber;

  int filled = 0;
  const bool found = FillSureCells(state_.Candidates, [&](int cell, std::string_view digit) {
    // Colour first, so the digit shows in its step's colour from the moment it is written.
    ColourCell(cell, ColourOfStep(state_.StepColour, state_.StepNumber));
    state_.AutoUpdate = false;
    WriteCell(cell, digit);
    shown_.cells[cell].filled_in_step = state_.StepNumber;
    ++filled;
  });
  if (!found) {
    controls_.ShowMessage(kCaption, kNothingSure);
    if (counted) --state_.StepNumber;
  }
  state_.AutoUpdate = true;
  UpdateCandidates();
  // The step's own words say what changed: one announcement for the one click.
  DescribeBoard();
  if (found) controls_.Announce(FilledInCountWords(state_.StepNumber, filled));
}

void Muligheter::UpdateCandidates() {
  ComputeCandidates();
  ShowCandidates();
}

bool Muligheter::DescribeBoard() {
  std::bitset<kCellCount> sure;
  for (int i = 0; i < kCellCount; ++i) {
    sure[i] = shown_.cells[i].text.empty() && IsSure(state_.Candidates[i]);
    DescribeCell(i);
    // A label's words tell only its place and whether it is sure.
    if (!described_ || sure[i] != sure_[i]) DescribeLabel(i, sure[i]);
  }
  described_ = true;
  const bool changed = sure != sure_;
  sure_ = sure;
  return changed;
}

void Muligheter::WriteCell(int cell, std::string_view text) {
  // The control reports what it now holds through Text1_Change before this returns.
  if (shown_.cells[cell].text != text) controls_.SetCellText(cell, text);
}

void Muligheter::ColourCell(int cell, Colour colour) {
  CellLook& look = shown_.cells[cell];
  if (look.colour == colour) return;
  look.colour = colour;
  controls_.SetCellColour(cell, colour);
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
}

void Muligheter::DescribeCell(int cell) {
  CellLook& look = shown_.cells[cell];
  const bool empty = look.text.empty();
  const std::string_view candidates =
      empty && look.filled_in_step == 0 ? std::string_view(state_.Candidates[cell]) : "";
  CellWordsSource& from = cell_words_from_[cell];
  if (described_ && from.filled_in_step == look.filled_in_step && from.empty == empty &&
      from.candidates == candidates)
    return;
  from.filled_in_step = look.filled_in_step;
  from.empty = empty;
  from.candidates.assign(candidates);
  // The colour a fill step gave stays, but its words only while the step's digit does. A cell
  // the user filled shows its text, and its name and text say all.
  std::string words = look.filled_in_step > 0 ? FilledInStepWords(look.filled_in_step)
                      : empty                 ? EmptyCellWords(candidates)
                                              : std::string();
  if (look.description == words) return;
  look.description = std::move(words);
  controls_.SetCellDescription(cell, look.description);
}

void Muligheter::DescribeLabel(int label, bool sure) {
  // The green stays after the label has stopped showing one candidate; "sikker" does not.
  LabelLook& look = shown_.labels[label];
  std::string words = CandidatesDescription(label, sure);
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
