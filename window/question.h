// The question the window answers on screen until the user's next act ends it: which question it
// is, what it says as sentences, the cells it marks, where it stands, and what ends it.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "logic/board.h"
#include "window/layout.h"
#include "window/unit_words.h"

namespace sudoku {

enum class QuestionKind {
  kWhy,        // Alt+H or the pad's "?": why the cell has its candidates
  kUnit,       // Alt+R, Alt+K or Alt+B: the unit's cells, and the digits it misses
  kUnitWhere,  // the same key again at once: where each digit the unit misses can still go
};

struct UnitRef {
  UnitKind kind;
  int number;  // 1..6
  bool operator==(const UnitRef&) const = default;
};

// A unit's top-left and bottom-right cells (0..35): every unit is a rectangle of cells, which the
// window outlines as one.
struct CellSpan {
  int first;
  int last;
};
CellSpan SpanOf(const UnitRef& unit);

// What the question is about: the cell it was asked in and, for a question about a unit, the
// unit, which the bubble outlines as a whole.
struct QuestionSubject {
  int cell = 0;  // 0..35
  std::optional<UnitRef> unit = std::nullopt;
};

// The window's client area as the front-end last told it, and where the grid stands in it, in
// twips. A desktop window's grid stands where the layout puts it; the page's moves with its
// layout, and the page tells where.
struct QuestionRoom {
  int width = layout::kClientWidth;
  int height = layout::kClientHeight;
  layout::Rect grid = layout::kShape1;
  bool operator==(const QuestionRoom&) const = default;
};

// Where the bubble stands, in twips, clear of every cell. Its height is the front-end's, from its
// own font: QuestionBox puts a bubble of that height in place.
struct QuestionPlace {
  enum class Side { kBeside, kBelow, kAbove };  // the grid's right, below it, above it
  Side side = Side::kBeside;
  int left = 0;     // beside the grid; below or above it, the bubble stands across the cell
  int width = 0;    // at most: a front-end may draw it narrower, to its longest sentence
  int top = 0;      // its top edge, level with the asked cell's row or next to the grid
  int lowest = 0;   // its bottom edge stays above this, the bubble rising as far as `highest`
  int highest = 0;  // its top edge stays below this
  int window_width = 0, window_height = 0;  // and all of it inside the window, first of all
  layout::Rect cell = {};  // the asked cell, which it stays beside where the grid leaves no room
};

struct Question {
  QuestionKind kind = QuestionKind::kWhy;
  QuestionSubject subject;
  std::vector<std::string> sentences;  // each shown on a line of its own, as written
  std::bitset<kCellCount> marked;      // the cells the sentences name, outlined
  QuestionPlace place = {};
};

// The bubble's width, gap to the grid and padding, in twips: the widest and the narrowest it is
// drawn (narrower than that, it goes below or above the grid), the room between it and the grid,
// and between its edge and its words.
inline constexpr int kQuestionWidest = 4800;
inline constexpr int kQuestionNarrowest = 2400;
inline constexpr int kQuestionGap = 90;
inline constexpr int kQuestionEdge = 30;
inline constexpr int kQuestionPadding = 90;

// Where the question asked in `cell` (0..35) stands in `room`: beside the grid, level with the
// cell's row, where the window leaves the room there; else below the grid or above it, whichever
// has the more room, across the window's width.
QuestionPlace PlaceQuestion(const QuestionRoom& room, int cell);

// The rectangle a bubble of `height` twips (its edge and padding included) takes at `place`,
// `width` wide (at most place.width). Where it would not fit inside the window on its side of the
// grid, as in a window smaller than the grid, it stands beside the asked cell instead: right of
// it, left, below, above, the first where it fits; else below it, as far as the window lets it.
layout::Rect QuestionBox(const QuestionPlace& place, int width, int height);

// A cell's place in `room` (twips), the grid drawn where the room says, scaled as a whole.
layout::Rect CellInRoom(const QuestionRoom& room, int cell);

// What the user does while a question is open, as the front-ends tell it.
enum class QuestionEvent {
  kBoardChanged,   // any change of a cell's text, by any path; the buttons; a kept board restored
  kEscape,         // the Escape key
  kKey,            // any other key, the question's own included
  kModifierAlone,  // Shift, Ctrl, Alt, AltGr, Meta, CapsLock, NumLock pressed alone
  kClickOrTap,     // a mouse button, a touch or a pen going down anywhere in the window
  kFocusLeft,      // the focus leaving the cell, or the window
  kResize,         // a new size of the window
  kScaleChanged,   // a new display scale
};

struct QuestionEnd {
  QuestionEvent event;
  bool closes;    // the question closes
  bool consumed;  // and the event ends there: it does nothing else
  const char* why;
};

// The one rule of what ends the question, for every front-end.
inline constexpr std::array<QuestionEnd, 8> kQuestionEnds = {{
    {QuestionEvent::kBoardChanged, true, false, "its words speak of the board as it was"},
    {QuestionEvent::kEscape, true, true, "the key that only closes"},
    {QuestionEvent::kKey, true, false, "the key does its own job too"},
    {QuestionEvent::kModifierAlone, false, false, "it only changes what the next key means"},
    {QuestionEvent::kClickOrTap, true, false, "the click does its own job too"},
    {QuestionEvent::kFocusLeft, true, false, "the question was the focused cell's"},
    {QuestionEvent::kResize, true, false, "its place was the old window's"},
    {QuestionEvent::kScaleChanged, true, false, "its place was the old scale's"},
}};

const QuestionEnd& EndOn(QuestionEvent event);

// The sides of a cell (0..35) that the question outlines, for a front-end that draws each cell's
// outline inside the cell itself: all four of a cell it marks, and those on its unit's edge.
struct CellSides {
  bool left = false, top = false, right = false, bottom = false;
  bool Any() const { return left || top || right || bottom; }
  bool operator==(const CellSides&) const = default;
};
CellSides OutlinedSides(const Question& question, int cell);

// The cells whose look the open question changes, to be drawn again as it opens and closes: those
// it marks, and its unit's, outlined around them.
std::bitset<kCellCount> DrawnCells(const Question& question);

}  // namespace sudoku
