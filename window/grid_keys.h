// The keys that move through the grid and read a unit aloud, and what each does in a cell. Each
// front-end maps its own key events to these and carries out the answer.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "window/question.h"
#include "window/shown_board.h"
#include "window/unit_words.h"

namespace sudoku {

// The arrows without a modifier; the unit keys and the why key with Alt.
enum class GridKey { kUp, kDown, kLeft, kRight, kReadRow, kReadColumn, kReadBox, kWhy };

// Alt and the first letter of the unit's Norwegian name: Rad, Kolonne, Boks.
struct UnitKey {
  char letter;  // as the key is marked
  GridKey key;
  UnitKind unit;
};
inline constexpr std::array<UnitKey, 3> kUnitKeys = {{
    {'R', GridKey::kReadRow, UnitKind::kRow},
    {'K', GridKey::kReadColumn, UnitKind::kColumn},
    {'B', GridKey::kReadBox, UnitKind::kBox},
}};

// Whether the key opens a question: the unit keys and the why key do.
constexpr bool AsksQuestion(GridKey key) {
  return key != GridKey::kUp && key != GridKey::kDown && key != GridKey::kLeft &&
         key != GridKey::kRight;
}

// Alt and H, for "hvorfor": why the cell has its candidates.
inline constexpr char kWhyLetter = 'H';

// The key for a letter pressed with Alt, in either case: a unit key or the why key; none for any
// other letter.
std::optional<GridKey> AltKeyFor(char letter);

// Said when an arrow would leave the grid: the focus stays.
inline constexpr char kEdgeWords[] = "Kant";

// Tells a screen-reader user the keys once, as the window's description.
inline constexpr char kGridKeysHelp[] =
    "Piltastene flytter mellom rutene. Alt+R leser raden, Alt+K kolonnen og Alt+B boksen, "
    "to ganger: hvor hvert manglende siffer kan stå. Alt+H sier hvorfor ruten har sine muligheter.";

// Where the caret stands in the focused cell, counted in the toolkit's own characters.
struct CellCaret {
  std::size_t position = 0;  // where the caret is, when nothing is selected
  std::size_t length = 0;    // the text's length
  std::size_t selected = 0;  // how many characters are selected
};

// What the front-end does with the key.
struct KeyAnswer {
  bool handled = false;  // false: the cell does with the key what it always does
  int focus = -1;        // a cell to move the focus to, with its whole text selected; -1: none
  std::string words;     // to announce politely, the focus staying; empty: nothing
  // The why key's and the unit keys' answers are also shown, as a question that Muligheter opens
  // and places.
  std::optional<Question> question = std::nullopt;
};

// Where an arrow took the focus, in words: the cell's name and the words beside it, for a screen
// reader that reads only the text of a cell reached by an arrow.
std::string ReachedCellWords(const ShownBoard& board, int cell);

// A key pressed in cell `cell` (0..35), the caret as it stands before the key acts. `open`: the
// question open as the key came, if any. A unit key reads its unit; pressed again at once, while
// its own answer is open, it says where each digit the unit misses can go, and so again on every
// press after, so that a key held down or pressed once too often never jumps back.
KeyAnswer Text1_KeyDown(const ShownBoard& board, int cell, GridKey key, const CellCaret& caret,
                        const Question* open = nullptr);

}  // namespace sudoku
