// The window Muligheter as a web page: builds its controls in the DOM from the layout tables and
// forwards the page's events to the shared behaviour.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "logic/board.h"
#include "window/colour_scheme.h"
#include "window/controls.h"
#include "window/grid_keys.h"
#include "window/muligheter.h"
#include "window/step_colours.h"
#include "window/web/dom.h"

namespace sudoku::web {

enum class Button { kFyllInn, kPussUt };

// Keeps no copy of the board: the elements show what the behaviour tells them.
class MuligheterPage final : private Controls {
 public:
  MuligheterPage();  // builds the page and runs the load handler
  MuligheterPage(const MuligheterPage&) = delete;
  MuligheterPage& operator=(const MuligheterPage&) = delete;

  // The page's events: a user's edit of a cell (the text it now holds), a button's click.
  void CellInput(int cell, std::string_view text);
  void ButtonClick(Button which);
  // A key in a cell: an arrow (0 up, 1 down, 2 left, 3 right) with the caret as it stands, or
  // Alt with a letter. Returns whether the page took the key, which then does nothing else.
  bool CellArrow(int cell, int arrow, int position, int length, int selected);
  bool CellAltLetter(int cell, char letter);
  // The pad's question for a cell, as Alt+H asks it.
  void CellWhy(int cell);
  // A unit key of the question's bubble (pad::kUnitQuestionKeys[index]) tapped for `cell`: a key
  // as its Alt key is, so tapped again at once it says where the unit's digits can go.
  void CellUnitKey(int cell, int index);
  // What the user did, for the open question; returns whether the event ends there.
  bool QuestionEventOf(PageEvent event);
  // The page has a new size.
  void Resize();
  // Keeps the board as shown in the tab, so that the page loaded again in it shows it again.
  // Does nothing when what is kept is still what shows.
  void KeepBoard();
  // Draws with the colours decided from the page's system colours now, keeping every colour the
  // board shows; does nothing while they stay the same.
  void FollowSystemColours();

 private:
  void BuildCells();
  void BuildButtonsAndCaptions();
  void BuildCandidateLabels();
  void BuildSurface();
  bool CellKey(int cell, GridKey key, const CellCaret& caret);
  // The viewport, and where the grid stands in it, as the behaviour places a question in.
  QuestionRoom Room() const;
  void DrawWith(const RoleColours& colours);  // as FollowSystemColours, from colours given
  void RestoreKeptBoard();
  int FocusedCell() const;  // -1: none

  // Controls
  void SetCellText(int cell, std::string_view text) override;
  void SetCellColour(int cell, Colour colour) override;
  void SetCaption(int label, std::string_view caption) override;
  void SetBold(int label, bool bold) override;
  void SetLabelColour(int label, Colour colour) override;
  void CentreLabel(int label) override;
  void SetSwatchColour(int swatch, Colour colour) override;
  void SetCellDescription(int cell, std::string_view words) override;
  void SetLabelDescription(int label, std::string_view words) override;
  void Announce(std::string_view words) override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  void ShowQuestion(const Question& question) override;
  void CloseQuestion(const Question& was) override;

  std::array<Element, kCellCount> text1_{};
  std::array<Element, kCellCount> mulighter_{};
  std::array<Element, kCellCount> beskrivelse_{};  // each label's description, out of sight
  std::array<Element, kLegendSwatches> fargekode_{};
  Element fyll_inn_knappen_ = 0;
  Element puss_ut_knappen_ = 0;
  Element kunngjoring_ = 0;  // the announcements' live region
  Element shape1_ = 0;
  Element boble_ = 0;  // the bubble of the open question
  // Whether a cell reached by an arrow is to be announced: see CellKey.
  const bool announce_reached_cell_ = TellsCaretBeforeFocus();

  std::optional<RoleColours> system_colours_;  // as last read from the page
  DrawnColours drawn_;

  // Whether what the tab keeps is the board as it shows, with the focus in kept_focus_.
  bool kept_current_ = false;
  bool question_rules_added_ = false;  // the first question adds the rules only it needs
  int kept_focus_ = -1;

  Muligheter behaviour_;
};

}  // namespace sudoku::web
