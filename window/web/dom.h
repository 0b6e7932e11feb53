// The few things the web front-end does to the page's DOM, each one call into the browser.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/colour.h"
#include "window/layout.h"

namespace sudoku::web {

// An element the page made, by its place in the page's list of elements.
using Element = int;

// Finds the window's container and the message dialog in the page; call once, first.
void StartPage();

// Creates <tag id=id class=kind> in the window's container, placed at `at` (twips) in CSS
// pixels: `kind` names its region of the layout too (compact_layout.h). Elements are appended:
// creation order is document order, and so the tab order.
Element AddElement(const char* tag, std::string_view id, const char* kind, const layout::Rect& at);
// Creates <tag id=id class=kind> as the last child of `parent`, placed by the style sheet alone.
Element AddChild(Element parent, const char* tag, std::string_view id, const char* kind);

void SetTextContent(Element element, std::string_view text);
// The text, and the same as the name a screen reader reads.
void SetTextContentAndName(Element element, std::string_view text);
void SetAttribute(Element element, const char* name, std::string_view value);
void SetStyle(Element element, const char* property, std::string_view value);
void SetColourStyle(Element element, const char* property, Colour colour);

// A CSS colour (a system colour's keyword, say) as the page resolves it in its colour scheme now.
Colour SystemColour(const char* css);
bool ForcedColours();  // the browser forces the system's colours: high contrast
bool PrefersDarkScheme();
// Calls sudoku_colour_scheme_change() when the page turns dark or light, or forced colours come
// or go.
void ListenForColourScheme();
// Marks the window with `class_name` while the reader's own text spacing applies.
void FollowTextSpacing(const char* class_name);
// Sets a custom property of the window's container, `--name`, that the style sheet's colours
// take; none removes it, and the sheet's own colour shows.
void SetCustomColour(const char* name, std::optional<Colour> colour);

// A text input's value. A cell holds one line: of a text with line breaks only what precedes
// the first one. Returns whether the input holds `text` as given.
bool SetValue(Element element, std::string_view text);
std::string Value(Element element);

// A CSS rule for every element of one kind, e.g. its font.
void AddKindRule(const char* kind, std::string_view declarations);
// CSS rules as they are, e.g. a media rule.
void AddRules(std::string_view rules);

// Events reach the page through these, implemented by the page.
// Calls CellInput(cell, value) on every input event, and while an input method composes only
// when it commits. Typed, pasted or dropped text keeps only what precedes its first line break.
void ListenForInput(Element input, int cell);
void ListenForClick(Element button, int which);  // calls ButtonClick(which)
// Calls CellArrow(cell, arrow, caret) for an arrow without a modifier (0 up, 1 down, 2 left,
// 3 right) and CellAltLetter(cell, letter) for Alt with a letter key ('A'..'Z'); the key does
// nothing by itself when they return true.
void ListenForGridKeys(Element input, int cell);

// Tab from `last` goes to `first`, selecting its text, and Shift+Tab from `first` to `last`, as
// in a window.
void WrapTabOrder(Element first, Element last);
void Focus(Element element);
// Words a screen reader says as the focus first enters the window, as the page opens.
void NameWindow(std::string_view text);
// Focuses a text input with its whole text selected, as Tab leaves it.
void FocusAndSelect(Element input);
// Whether the browser tells a screen reader of an input's new caret before the input's focus, as
// Chromium and the browsers built on it do, whatever order the page focuses and selects in.
bool TellsCaretBeforeFocus();

// Puts `text` as the one content of a live region: a new node, so that a screen reader speaks
// it even when it says what the region said last.
void ReplaceLiveText(Element region, std::string_view text);
// Leaves a live region with nothing to say, so that nothing old is read from it again.
void ClearLiveText(Element region);

// The tab's own store (sessionStorage), which lives as long as the tab and is read only by this
// page in it: what was kept there, or none.
std::optional<std::string> KeptInTab();
// Keeps `text` there in place of what was kept. Where the store will not take it (it is full),
// keeps nothing, so that an older board never comes back.
void KeepInTab(std::string_view text);
// Calls sudoku_keep_board() whenever the page may be put away or thrown out: when it is hidden
// (another tab or app, a phone's screen off) and when it is left (reload, back, closing).
void ListenForPutAway();
// Calls sudoku_keep_board() once `quiet_ms` have passed with no further call of this, or once
// `longest_ms` have passed since the first call that it has not yet answered, whichever is first.
void KeepWhenQuiet(int quiet_ms, int longest_ms);
// The element that has the focus, or -1 for none of the page's own.
Element FocusedElement();

// The page's modal message <dialog>; returns at once, the dialog stays open until closed.
void ShowDialog(std::string_view title, std::string_view text);

// Makes `bubble` a bubble for the eye, shown by ShowBubble: a popover where the browser has the
// Popover API, else an element that shows and hides itself above the rest, alike to the eye.
void MakeBubble(Element bubble);
struct CssSize {
  double width, height;  // CSS pixels
};
// Shows `lines`, each on a line of its own, in the bubble, at most `widest` CSS pixels wide and
// narrower where its longest line is; returns its size then. It takes no focus.
CssSize ShowBubble(Element bubble, const std::vector<std::string>& lines, double widest);
// Puts the shown bubble's top-left corner at (left, top), CSS pixels from the viewport's corner,
// in the page, so that it stays by the cells as the page scrolls.
void PlaceBubble(Element bubble, double left, double top);
void HideBubble(Element bubble);
// Gives `element` the class `name`, or takes it away.
void SetClass(Element element, const char* name, bool on);

// The viewport's size, without its scroll bars, and where `grid` stands in it: CSS pixels.
struct Viewport {
  double width, height;
  double grid_left, grid_top, grid_width, grid_height;
};
Viewport MeasureViewport(Element grid);
// What may end an open question, as ListenForQuestionEvents reports it.
enum class PageEvent { kEscape, kKey, kModifierAlone, kPointerDown, kFocusOut };
// Calls sudoku_question_event(event) with a PageEvent for each key pressed, pointer going down
// and focus leaving an element, on its way down, before the element it goes to hears of it: an
// event it answers 1 for goes no further and does nothing else. Calls sudoku_page_resize() when
// the page's size changes.
void ListenForQuestionEvents();

}  // namespace sudoku::web
