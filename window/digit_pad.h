// The on-screen digit pad of a touch screen: its keys, what each shows, what a screen reader
// calls it, and what it does to the cell that has the focus.
#pragma once

#include <array>

#include "window/grid_keys.h"

namespace sudoku::pad {

// What a key does to the cell that has the focus.
enum class Action {
  kDigit,     // replaces the cell's text with the digit, as typing it over the selected text
  kErase,     // empties the cell
  kKeyboard,  // brings up the system keyboard for the cell, until the focus leaves it
  kWhy,       // asks the cell why it has its candidates, as Alt+H does
};

struct Key {
  const char* id;
  const char* shows;
  const char* name;  // the accessible name; nullptr: what it shows
  Action action;
};

// The pad as a screen reader names the group of its keys.
inline constexpr char kGroupName[] = "Sifre";

// Reading order: the digits, then erase, then the keyboard, then the question.
inline constexpr std::array<Key, 9> kKeys = {{
    {"Sifer_1", "1", nullptr, Action::kDigit},
    {"Sifer_2", "2", nullptr, Action::kDigit},
    {"Sifer_3", "3", nullptr, Action::kDigit},
    {"Sifer_4", "4", nullptr, Action::kDigit},
    {"Sifer_5", "5", nullptr, Action::kDigit},
    {"Sifer_6", "6", nullptr, Action::kDigit},
    {"Slett", "\u232B", "Slett", Action::kErase},
    {"Tastatur", "\u2328", "Tastatur", Action::kKeyboard},
    {"Hvorfor", "?", "Hvorfor", Action::kWhy},
}};

// On a touch screen the open question's bubble holds a key for each unit of the asked cell: tapped,
// it answers as the unit's Alt key does, and tapped again at once, where each digit the unit
// misses can go. The same size as the pad's keys; each shows its name.
struct UnitQuestionKey {
  const char* id;
  const char* shows;
  GridKey key;
};
inline constexpr std::array<UnitQuestionKey, 3> kUnitQuestionKeys = {{
    {"Spor_rad", "Rad", GridKey::kReadRow},
    {"Spor_kolonne", "Kolonne", GridKey::kReadColumn},
    {"Spor_boks", "Boks", GridKey::kReadBox},
}};

}  // namespace sudoku::pad
