// The digit pad: its group and keys from the pad's table, and what a key does in the page.
#include "window/web/digit_pad.h"

#include <emscripten.h>

#include <string_view>

#include "window/digit_pad.h"
#include "window/web/screens.h"

// clang-format off
EM_JS(void, sudoku_pad_serve, (const int* cells, int count, const char* serves, int length), {
  const dom = Module.dom;
  const inputs = Array.from(HEAP32.subarray(cells >> 2, (cells >> 2) + count),
                            (element) => dom.elements[element]);
  const serving = matchMedia(dom.text(serves, length));
  // While the pad serves, a tapped cell takes the focus without the system keyboard; elsewhere a
  // phone offers its digit keys first. Either way the cell takes any text.
  const mode = () => (serving.matches ? "none" : "numeric");
  const reset = () => inputs.forEach((input) => { input.inputMode = mode(); });
  reset();
  serving.addEventListener("change", reset);
  // The cell the pad writes into: the one with the focus, or the last one that had it.
  let target = inputs[0];
  for (const input of inputs) {
    input.addEventListener("focus", () => { target = input; });
    // The keyboard key's system keyboard serves the cell until the focus leaves it.
    input.addEventListener("blur", () => { input.inputMode = mode(); });
  }
  // The focused cell, even where its focus raised no event: a browser window without the
  // system's focus (Firefox's) takes a click's focus silently.
  const focusTarget = () => {
    if (inputs.includes(document.activeElement)) target = document.activeElement;
    if (document.activeElement !== target) target.focus();
  };
  Module.pad = {
    // `input_type`: the kind of edit that a typed key would make over the selected text, as an
    // input event names it; empty for the keyboard key.
    press(input_type, text) {
      focusTarget();
      if (!input_type) {
        // A cell shows the system keyboard when it takes the focus.
        target.blur();
        target.inputMode = "text";
        target.focus();
        return;
      }
      if (!text && !target.value) return;  // as Backspace in an empty cell, no edit at all
      // The whole text replaced, the caret after it, and one input event through the cell's own
      // listener: one change of the cell, as when the user types over the selected text. The
      // browser's editing commands would do the same at several times the cost.
      target.setRangeText(text, 0, target.value.length, "end");
      target.dispatchEvent(new InputEvent("input", {bubbles: true, inputType: input_type,
                                                    data: text || null}));
    },
    // The question for the focused cell, as Alt+H asks it there.
    ask() {
      focusTarget();
      _sudoku_cell_why(inputs.indexOf(target));
    },
    // A unit of the focused cell asked, as its Alt key asks it there.
    askUnit(index) {
      focusTarget();
      _sudoku_cell_unit_key(inputs.indexOf(target), index);
    },
  };
});

// The bubble's unit keys show where the pad serves.
EM_JS(void, sudoku_pad_unit_keys, (int group, const char* serves, int length), {
  const serving = matchMedia(Module.dom.text(serves, length));
  const element = Module.dom.elements[group];
  element.remove();  // in the bubble only while it shows them
  Module.dom.bubble.keys = {element, shown: () => serving.matches};
});

EM_JS(void, sudoku_pad_listen_unit, (int key, int index), {
  const button = Module.dom.elements[key];
  // As the pad's keys: the focus stays on the cell, and the tap is the question's own key, not a
  // click that would close it first (dom.cpp's question events pass it by).
  for (const type of ["pointerdown", "mousedown"])
    button.addEventListener(type, (event) => event.preventDefault());
  button.addEventListener("click", () => Module.pad.askUnit(index));
});

// `why`: the key asks instead of writing.
EM_JS(void, sudoku_pad_listen, (int key, int why, const char* input_type, const char* text,
                                int length), {
  const button = Module.dom.elements[key];
  const what = UTF8ToString(input_type);
  const digit = Module.dom.text(text, length);
  // A key never takes the focus from the cell: a screen reader stays on the cell and speaks
  // its change as after typing.
  for (const type of ["pointerdown", "mousedown"])
    button.addEventListener(type, (event) => event.preventDefault());
  button.addEventListener("click", () => (why ? Module.pad.ask() : Module.pad.press(what, digit)));
});
// clang-format on

namespace sudoku::web {

namespace {

// The kind of edit each key makes, as an input event names it; empty: none.
const char* InputType(pad::Action action) {
  switch (action) {
    case pad::Action::kDigit:
      return "insertText";
    case pad::Action::kErase:
      return "deleteContentBackward";
    case pad::Action::kKeyboard:
    case pad::Action::kWhy:
      break;
  }
  return "";
}

}  // namespace

void BuildDigitPad(const std::array<Element, kCellCount>& cells) {
  const Element group = AddElement("div", "Sifre", "Pad", layout::Rect{0, 0, 0, 0});
  SetAttribute(group, "role", "group");
  SetAttribute(group, "aria-label", pad::kGroupName);
  for (const pad::Key& key : pad::kKeys) {
    const Element button = AddChild(group, "button", key.id, "PadKey");
    SetAttribute(button, "type", "button");
    // No Tab stop: from the keyboard, keys type into the cells themselves, and Tab goes round
    // the cells and the buttons as in the window.
    SetAttribute(button, "tabindex", "-1");
    SetTextContent(button, key.shows);
    if (key.name) SetAttribute(button, "aria-label", key.name);
    const std::string_view digit = key.action == pad::Action::kDigit ? key.shows : "";
    sudoku_pad_listen(button, key.action == pad::Action::kWhy ? 1 : 0, InputType(key.action),
                      digit.data(), static_cast<int>(digit.size()));
  }
  const std::string serves = screens::Touch();
  sudoku_pad_serve(cells.data(), kCellCount, serves.data(), static_cast<int>(serves.size()));
}

void BuildUnitQuestionKeys(Element bubble) {
  const Element group = AddChild(bubble, "div", "Spor", "BubbleKeys");
  SetAttribute(group, "role", "group");
  SetAttribute(group, "aria-label", "Spør om");
  const std::string serves = screens::Touch();
  sudoku_pad_unit_keys(group, serves.data(), static_cast<int>(serves.size()));
  for (std::size_t i = 0; i < pad::kUnitQuestionKeys.size(); ++i) {
    const pad::UnitQuestionKey& key = pad::kUnitQuestionKeys[i];
    const Element button = AddChild(group, "button", key.id, "BubbleKey");
    SetAttribute(button, "type", "button");
    SetAttribute(button, "tabindex", "-1");
    SetTextContent(button, key.shows);
    sudoku_pad_listen_unit(button, static_cast<int>(i));
  }
}

}  // namespace sudoku::web
