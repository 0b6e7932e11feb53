// What a candidate label shows, kept by a front-end so that it touches the toolkit only on a
// change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "window/colour.h"

namespace sudoku {

// Every setter returns whether the value changed, i.e. whether the toolkit must be told.
struct LabelLook {
  std::string caption;
  bool bold = false;
  std::optional<Colour> colour;  // none until first set: the label keeps its design-time colour
  bool centred = false;

  bool SetCaption(std::string_view text) {
    if (caption == text) return false;
    caption.assign(text);
    return true;
  }
  bool SetBold(bool on) { return Change(bold, on); }
  bool SetColour(Colour c) {
    if (colour == c) return false;
    colour = c;
    return true;
  }
  bool Centre() { return Change(centred, true); }

 private:
  static bool Change(bool& field, bool value) {
    if (field == value) return false;
    field = value;
    return true;
  }
};

}  // namespace sudoku
