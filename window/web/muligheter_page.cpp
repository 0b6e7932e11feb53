// Builds the window's controls as DOM elements from the layout tables and shows on them what the
// shared behaviour tells.
#include "window/web/muligheter_page.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "window/accessible_names.h"
#include "window/digit_pad.h"
#include "window/font_faces.h"
#include "window/layout.h"
#include "window/web/compact_layout.h"
#include "window/web/digit_pad.h"
#include "window/web/picture.h"
#include "window/web/spaced_layout.h"

namespace sudoku::web {

namespace {

// The browser's own light colours by role, as the style sheet draws with them: ButtonFace,
// ButtonText, Canvas, CanvasText, the shading mixed from the first two, and CanvasText's lines.
constexpr RoleColours kBrowserLightColours{Colour::Rgb(239, 239, 239), Colour::Rgb(0, 0, 0),
                                           Colour::Rgb(255, 255, 255), Colour::Rgb(0, 0, 0),
                                           Colour::Rgb(203, 203, 203), Colour::Rgb(0, 0, 0)};

// A CSS font: the named face, its stand-ins, then the generic family. Its size is the layout's,
// times the font scale of the control's region on a compact screen, and the growth of a touch
// layout.
std::string FontDeclaration(const layout::Font& font) {
  std::string families = '"' + std::string(font.face) + '"';
  const layout::FaceStandIns* row = layout::StandInsFor(font.face);
  if (row) {
    for (std::string_view rest = row->stand_ins; !rest.empty();) {
      const std::size_t comma = rest.find(',');
      families += ", \"" + std::string(rest.substr(0, comma)) + '"';
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
  }
  families += row && row->serif ? ", serif" : ", sans-serif";
  return "font: calc(" + std::to_string(font.pixels) +
         "px * var(--font-scale, 1) * var(--zoom, 1)) " + families + ";";
}

// How long typing must pause before the board is kept, and how long a change waits at most while
// typing goes on without a pause.
constexpr int kKeepAfterTypingMs = 1000;
constexpr int kKeepWhileTypingMs = 2000;

std::string Indexed(const char* name, int index) { return name + ('_' + std::to_string(index)); }

}  // namespace

MuligheterPage::MuligheterPage() : behaviour_(*this) {
  StartPage();
  for (const std::string& rules : compact::Rules()) AddRules(rules);
  for (const std::string& rules : spaced::Rules()) AddRules(rules);
  // Creation order is the window's tab order: cells 0-35, "Puss ut", the legend's captions, the
  // title, "Fyll inn sikre", the candidate labels; then what has no place in it. Cells and
  // buttons stand in front of the rest by their style, whatever the order.
  BuildCells();
  BuildButtonsAndCaptions();
  BuildCandidateLabels();
  BuildSurface();
  BuildDigitPad(text1_);
  WrapTabOrder(text1_.front(), fyll_inn_knappen_);
  // Read as the page opens: how to move through the grid and hear a unit.
  NameWindow(kGridKeysHelp);
  // A page neither dark nor in forced colours stands in the browser's light colours, drawn as
  // designed: reading them back would cost a style recalculation each on the way to the first
  // paint. A change of scheme reads them.
  if (PrefersDarkScheme() || ForcedColours())
    FollowSystemColours();
  else
    DrawWith(kBrowserLightColours);
  ListenForColourScheme();
  FollowTextSpacing(spaced::kClass);

  behaviour_.Form_Load();
  Focus(text1_[0]);
  // The same tab loading the page again (a reload, a tab the browser threw out and shows again,
  // back or forward) shows the board as it was.
  RestoreKeptBoard();
  ListenForPutAway();
}

void MuligheterPage::RestoreKeptBoard() {
  const std::optional<std::string> text = KeptInTab();
  if (!text) return;
  const std::optional<KeptBoard> kept = ReadKeptText(*text);
  // What the page cannot read, it shows nothing of; it is replaced when the page is next kept.
  if (!kept) return;
  behaviour_.Restore(*kept);
  if (kept->focus >= 0) Focus(text1_[kept->focus]);
}

int MuligheterPage::FocusedCell() const {
  const Element focused = FocusedElement();
  for (int i = 0; i < kCellCount; ++i)
    if (text1_[i] == focused) return i;
  return -1;
}

void MuligheterPage::KeepBoard() {
  const int focus = FocusedCell();
  if (kept_current_ && focus == kept_focus_) return;
  KeepInTab(KeptText(behaviour_.shown(), behaviour_.state().StepNumber, focus));
  kept_current_ = true;
  kept_focus_ = focus;
}

void MuligheterPage::BuildCells() {
  AddKindRule("Text1", FontDeclaration(layout::kCellFont));
  for (int i = 0; i < kCellCount; ++i) {
    const Element cell =
        AddElement("input", Indexed("Text1", i),
                   layout::IsShaded(i) ? "TextBox Text1 Grid Shaded" : "TextBox Text1 Grid",
                   layout::CellRect(i));
    SetAttribute(cell, "type", "text");
    // A phone offers its digit keys first, unless the digit pad serves (digit_pad.h); the cell
    // takes any text all the same.
    SetAttribute(cell, "inputmode", "numeric");
    SetAttribute(cell, "aria-label", CellAccessibleName(i));
    for (const char* off : {"autocomplete", "autocapitalize", "autocorrect"})
      SetAttribute(cell, off, "off");
    SetAttribute(cell, "spellcheck", "false");
    SetValue(cell, layout::kCellDesignText);
    ListenForInput(cell, i);
    ListenForGridKeys(cell, i);
    text1_[i] = cell;
  }
}

void MuligheterPage::BuildButtonsAndCaptions() {
  AddKindRule("CommandButton", FontDeclaration(layout::kButtonFont));
  auto make_button = [](const layout::Button& row, Button which) {
    const Element button = AddElement("button", row.name, "CommandButton Buttons", row.at);
    SetAttribute(button, "type", "button");
    SetTextContent(button, row.caption);
    ListenForClick(button, static_cast<int>(which));
    return button;
  };
  puss_ut_knappen_ = make_button(layout::kPussUtKnappen, Button::kPussUt);

  AddKindRule("Label1", FontDeclaration(layout::kLegendFont));
  for (int k = 0; k < static_cast<int>(layout::kLegend.size()); ++k) {
    const Element caption =
        AddElement("div", Indexed("Label1", k), "Label Transparent Label1 Legend",
                   layout::LegendCaptionRect(k));
    SetTextContent(caption, layout::kLegend[k].caption);
  }

  AddKindRule("Label2", FontDeclaration(layout::kTitleFont));
  const Element title =
      AddElement("div", "Label2", "Label Transparent Label2 Title", layout::kLabel2);
  SetTextContent(title, layout::kTitle);

  fyll_inn_knappen_ = make_button(layout::kFyllInnKnappen, Button::kFyllInn);
}

void MuligheterPage::BuildCandidateLabels() {
  AddKindRule("Mulighter", FontDeclaration(layout::kDialogFont));
  for (int i = 0; i < kCellCount; ++i) {
    const Element label =
        AddElement("div", Indexed("Mulighter", i), "Label Mulighter Panel", layout::LabelRect(i));
    // A screen reader reads the caption as the label's name, as plain text, and where it
    // stands, told by the behaviour, as its description.
    SetTextContentAndName(label, layout::kLabelDesignCaption);
    mulighter_[i] = label;
  }
  // The descriptions' words, out of sight, each label described by its own: WebKit reads no
  // aria-description, and every browser reads aria-describedby.
  const Element words = AddElement("div", "Beskrivelser", "Beskrivelser", layout::Rect{0, 0, 0, 0});
  SetAttribute(words, "hidden", "");
  for (int i = 0; i < kCellCount; ++i) {
    beskrivelse_[i] = AddChild(words, "span", Indexed("Beskrivelse", i), "Beskrivelse");
    SetAttribute(mulighter_[i], "aria-describedby", Indexed("Beskrivelse", i));
  }
}

void MuligheterPage::BuildSurface() {
  shape1_ = AddElement("div", "Shape1", "Shape Grid", layout::kShape1);

  for (const layout::NamedLine& line : layout::kLines)
    AddElement("div", line.name, "Line Panel", layout::LineRect(line.at));

  for (int k = 0; k < kLegendSwatches; ++k) {
    fargekode_[k] =
        AddElement("div", Indexed("Fargekode", k), "Shape Legend", layout::SwatchRect(k));
    SetColourStyle(fargekode_[k], "background-color", kBlack);
  }

  // Polite: spoken after the echo of the key just typed, not over it. Shown to no one: what it
  // says, the colours show.
  AddKindRule("Kunngjoring", "overflow: hidden; clip-path: inset(50%); white-space: nowrap;");
  kunngjoring_ = AddElement("div", "Kunngjoring", "Kunngjoring", layout::Rect{0, 0, 15, 15});
  SetAttribute(kunngjoring_, "aria-live", "polite");

  // Decoration only: nothing for a screen reader to read.
  const Element picture = AddElement("img", "Image1", "Image Picture", layout::kImage1);
  SetAttribute(picture, "alt", "");
  // Each screen gets the picture drawn for the size it shows it at; index.html preloads the same.
  SetAttribute(picture, "sizes", picture::Sizes());
  SetAttribute(picture, "srcset", picture::Srcset());
  SetAttribute(picture, "src", picture::kSrc);

  // For the eye: a screen reader hears the same words from the live region, once.
  boble_ = AddElement("div", "Boble", "Bubble", layout::Rect{0, 0, 0, 0});
  MakeBubble(boble_);
  BuildUnitQuestionKeys(boble_);
  ListenForQuestionEvents();
}

void MuligheterPage::CellInput(int cell, std::string_view text) {
  behaviour_.Text1_Change(cell, text);
  // Not at every keystroke, which in a cell of a megabyte would write a megabyte each: once the
  // typing pauses, and every few seconds while it goes on, in case the tab is lost while it
  // shows (a phone short of memory, a crash), where it gets no word that it is hidden.
  kept_current_ = false;
  KeepWhenQuiet(kKeepAfterTypingMs, kKeepWhileTypingMs);
}

void MuligheterPage::ButtonClick(Button which) {
  if (which == Button::kFyllInn) behaviour_.Fyll_inn_knappen_Click();
  if (which == Button::kPussUt) behaviour_.Puss_ut_knappen_Click();
  // A click changes many cells at once, and is rare: kept at once. After "Puss ut" no text of
  // the board it wiped stays kept.
  kept_current_ = false;
  KeepBoard();
}

bool MuligheterPage::CellArrow(int cell, int arrow, int position, int length, int selected) {
  static constexpr GridKey kArrows[] = {GridKey::kUp, GridKey::kDown, GridKey::kLeft,
                                        GridKey::kRight};
  if (arrow < 0 || arrow >= 4 || position < 0 || length < 0 || selected < 0) return false;
  return CellKey(cell, kArrows[arrow],
                 CellCaret{static_cast<std::size_t>(position), static_cast<std::size_t>(length),
                           static_cast<std::size_t>(selected)});
}

bool MuligheterPage::CellAltLetter(int cell, char letter) {
  const std::optional<GridKey> key = AltKeyFor(letter);
  return key && CellKey(cell, *key, CellCaret{});
}

bool MuligheterPage::CellKey(int cell, GridKey key, const CellCaret& caret) {
  // The page scrolls, so the grid's place in the viewport is told as a question is asked.
  if (AsksQuestion(key)) behaviour_.Form_Resize(Room());
  const KeyAnswer answer = behaviour_.Text1_KeyDown(cell, key, caret);
  if (answer.focus >= 0) {
    FocusAndSelect(text1_[answer.focus]);
    // Where the caret's move comes before the focus, Orca takes it for the arrow's own move
    // within a text: it reads the new cell's text alone ("blank"), not its name or its
    // candidates, and the page says them. Where the focus comes first, Orca reads them itself,
    // and the page's words would be heard twice.
    if (announce_reached_cell_) Announce(ReachedCellWords(behaviour_.shown(), answer.focus));
  }
  if (!answer.words.empty()) Announce(answer.words);
  return answer.handled;
}

void MuligheterPage::CellWhy(int cell) {
  if (cell >= 0 && cell < kCellCount) CellKey(cell, GridKey::kWhy, CellCaret{});
}

void MuligheterPage::CellUnitKey(int cell, int index) {
  if (cell < 0 || cell >= kCellCount || index < 0 ||
      index >= static_cast<int>(pad::kUnitQuestionKeys.size()))
    return;
  behaviour_.Question_Event(QuestionEvent::kKey);
  CellKey(cell, pad::kUnitQuestionKeys[index].key, CellCaret{});
}

bool MuligheterPage::QuestionEventOf(PageEvent event) {
  static constexpr QuestionEvent kEvents[] = {
      QuestionEvent::kEscape, QuestionEvent::kKey, QuestionEvent::kModifierAlone,
      QuestionEvent::kClickOrTap, QuestionEvent::kFocusLeft};
  return behaviour_.Question_Event(kEvents[static_cast<int>(event)]);
}

void MuligheterPage::Resize() { behaviour_.Form_Resize(Room()); }

QuestionRoom MuligheterPage::Room() const {
  const Viewport view = MeasureViewport(shape1_);
  auto twips = [](double pixels) { return static_cast<int>(pixels * layout::kTwipsPerPixel); };
  return {.width = twips(view.width),
          .height = twips(view.height),
          .grid = {twips(view.grid_left), twips(view.grid_top), twips(view.grid_width),
                   twips(view.grid_height)}};
}

// A cell's classes for the sides the question outlines: its unit's edge, or all round.
constexpr std::array<const char*, 4> kEdgeClasses = {"EdgeLeft", "EdgeTop", "EdgeRight",
                                                     "EdgeBottom"};

// The outline of a question's unit, along its edge by its cells, and the bubble's keys that ask
// further, at the pad's size where the pad serves. Added with the first question rather than sent
// with the page: a page that is never asked anything loads no style it does not use.
constexpr std::array<const char*, 8> kQuestionRules = {
    "#Muligheter > :is(.EdgeLeft, .EdgeTop, .EdgeRight, .EdgeBottom) { box-shadow: "
    "var(--edge-left, 0 0 transparent), var(--edge-top, 0 0 transparent), "
    "var(--edge-right, 0 0 transparent), var(--edge-bottom, 0 0 transparent); }",
    "#Muligheter > .EdgeLeft { --edge-left: inset 2px 0 var(--edge, var(--mark)); }",
    "#Muligheter > .EdgeTop { --edge-top: inset 0 2px var(--edge, var(--mark)); }",
    "#Muligheter > .EdgeRight { --edge-right: inset -2px 0 var(--edge, var(--mark)); }",
    "#Muligheter > .EdgeBottom { --edge-bottom: inset 0 -2px var(--edge, var(--mark)); }",
    "@media (forced-colors: active) { #Muligheter > .TextBox { --edge: Highlight; } }",
    ".BubbleKeys { display: flex; gap: 8px; margin-top: 0.5em; }",
    ".BubbleKey { min-width: 44px; min-height: 44px; margin: 0; padding: 0 0.6em; "
    "font: 1em sans-serif; touch-action: manipulation; user-select: none; "
    "-webkit-user-select: none; }",
};

void MuligheterPage::ShowQuestion(const Question& question) {
  if (!question_rules_added_) {
    for (const char* rules : kQuestionRules) AddRules(rules);
    question_rules_added_ = true;
  }
  for (int i = 0; i < kCellCount; ++i) {
    if (question.marked.test(i)) SetClass(text1_[i], "Marked", true);
    const CellSides sides = OutlinedSides(question, i);
    if (question.marked.test(i) || !sides.Any()) continue;
    const bool on[] = {sides.left, sides.top, sides.right, sides.bottom};
    for (std::size_t side = 0; side < kEdgeClasses.size(); ++side)
      if (on[side]) SetClass(text1_[i], kEdgeClasses[side], true);
  }
  constexpr double kTwips = layout::kTwipsPerPixel;
  const CssSize size = ShowBubble(boble_, question.sentences, question.place.width / kTwips);
  // Rounded up: the bubble keeps clear of the cells by all of its height.
  const layout::Rect at = QuestionBox(question.place, static_cast<int>(size.width * kTwips),
                                      static_cast<int>(size.height * kTwips) + 1);
  PlaceBubble(boble_, at.left / kTwips, at.top / kTwips);
}

void MuligheterPage::CloseQuestion(const Question& was) {
  HideBubble(boble_);
  for (int i = 0; i < kCellCount; ++i) {
    if (was.marked.test(i)) SetClass(text1_[i], "Marked", false);
    if (!OutlinedSides(was, i).Any()) continue;
    for (const char* edge : kEdgeClasses) SetClass(text1_[i], edge, false);
  }
}

void MuligheterPage::SetCellText(int cell, std::string_view text) {
  // Writing a value raises no input event in a browser: the change is reported here, before
  // the write returns, with what the input holds.
  const Element input = text1_.at(cell);
  if (SetValue(input, text))
    behaviour_.Text1_Change(cell, text);
  else
    behaviour_.Text1_Change(cell, Value(input));
}

void MuligheterPage::FollowSystemColours() {
  // The roles the page's controls are drawn in: the face and the shading as the style sheet
  // gives them.
  const RoleColours colours{SystemColour("var(--face)"),
                            SystemColour("ButtonText"),
                            SystemColour("Canvas"),
                            SystemColour("CanvasText"),
                            SystemColour("color-mix(in srgb, ButtonFace, ButtonText 15%)"),
                            SystemColour("CanvasText"),
                            ForcedColours()};
  DrawWith(colours);
}

void MuligheterPage::DrawWith(const RoleColours& colours) {
  if (system_colours_ == colours) return;
  system_colours_ = colours;
  // Browsers draw the singles' thin digits lighter than their colour.
  drawn_ = ColoursToDraw(colours, ThinDigits::kLighter);

  // Where the scheme is the light one, the style sheet's colours stand, exactly as they were.
  auto custom = [&](const char* name, Colour colour) {
    SetCustomColour(name, drawn_.as_designed ? std::nullopt : std::optional<Colour>(colour));
  };
  custom("--cell-text", drawn_.window_text);
  custom("--shaded", drawn_.shaded);
  custom("--label-text", drawn_.button_text);
  custom("--line", drawn_.line);
  // No colour of the style sheet's: the marks are the program's in every scheme.
  SetCustomColour("--mark", drawn_.mark);
  SetColourStyle(shape1_, "background-color", drawn_.square);
  const ShownBoard& shown = behaviour_.shown();
  for (int i = 0; i < kCellCount; ++i) {
    if (shown.cells[i].colour) SetCellColour(i, *shown.cells[i].colour);
    if (shown.labels[i].colour) SetLabelColour(i, *shown.labels[i].colour);
  }
  for (int k = 0; k < kLegendSwatches; ++k) SetSwatchColour(k, shown.swatches[k].value_or(kBlack));
}

void MuligheterPage::SetCellColour(int cell, Colour colour) {
  SetColourStyle(text1_.at(cell), "color", drawn_.Of(colour));
}

void MuligheterPage::SetCaption(int label, std::string_view caption) {
  SetTextContentAndName(mulighter_.at(label), caption);
}

void MuligheterPage::SetBold(int label, bool bold) {
  SetStyle(mulighter_.at(label), "font-weight", bold ? "bold" : "normal");
}

void MuligheterPage::SetLabelColour(int label, Colour colour) {
  SetColourStyle(mulighter_.at(label), "color", drawn_.Of(colour));
}

void MuligheterPage::CentreLabel(int label) {
  SetStyle(mulighter_.at(label), "text-align", "center");
}

void MuligheterPage::SetSwatchColour(int swatch, Colour colour) {
  SetColourStyle(fargekode_.at(swatch), "background-color", drawn_.Of(colour));
}

void MuligheterPage::SetCellDescription(int cell, std::string_view words) {
  // Part of the name, not a description: Firefox tells a screen reader of a changed description
  // only once the reader reads it, as the focus arrives, and Orca then speaks it a second time.
  // A changed name Orca reads as it is and never speaks again on its own in a page.
  SetAttribute(text1_.at(cell), "aria-label", CellNameAndWords(cell, words));
}

void MuligheterPage::SetLabelDescription(int label, std::string_view words) {
  SetTextContent(beskrivelse_.at(label), words);
}

void MuligheterPage::Announce(std::string_view words) { ReplaceLiveText(kunngjoring_, words); }

void MuligheterPage::ShowMessage(std::string_view title, std::string_view text) {
  // The page behind a modal dialog is hidden from a screen reader until it closes, and then its
  // live region would be read anew as if it had just changed: it closes with nothing to say.
  ClearLiveText(kunngjoring_);
  ShowDialog(title, text);
}

}  // namespace sudoku::web
