#!/usr/bin/python3
"""Reads the running program over AT-SPI as a screen reader does, while a user types, fills in
sure cells, meets the message box and clears the board.

Usage: test_window_over_atspi.py PROGRAM
Runs PROGRAM on a virtual screen with its own session and accessibility buses (private_desktop.py)
and exits 0 when a screen reader hears everything the window shows.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing of a test run lands in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from private_desktop import DesktopError, PrivateDesktop  # noqa: E402
from screen_reader import (Atspi, ScreenReader, Unheard, children, describe,  # noqa: E402
                           descendants, has_state, text_of)

CELLS = 36

# What a screen reader says of each place: rows and columns counted from 1, as a user counts.
def place(i):
    return f"rad {i // 6 + 1}, kolonne {i % 6 + 1}"


def cell_name(i, words=""):
    """A cell's name: its place, then its words (as a WORDS table gives them), which Orca speaks
    and shows on a braille display."""
    return "Rute " + place(i) + (", " + words if words else "")


def label_description(i, sure=False):
    return "Muligheter " + place(i) + (", sikker" if sure else "")


# Candidate captions, row by row, as the board stands after each stage.
CAPTIONS_AT_START = ["123456"] * CELLS
CAPTIONS_AFTER_TYPING_ROW_1 = [
    "1", "2", "3", "4", "5", "6",
    "456", "456", "456", "1236", "1236", "1236",
    *["23456", "13456", "12456", "12356", "12346", "123456"] * 4,
]
CAPTIONS_AFTER_STEP_1 = [
    "1", "2", "3", "4", "5", "6",
    "456", "456", "456", "123", "123", "123",
    *["23456", "13456", "12456", "12356", "12346", "12345"] * 4,
]
CAPTIONS_AFTER_STEP_2 = [
    "1", "2", "3", "4", "5", "6",
    "4", "5", "6", "123", "123", "123",
    *["2356", "1346", "1245", "12356", "12346", "12345"] * 4,
]
# After typing 1 and 2 into row 2 and 3, 2, 5, 6 into row 3: row 3, column 1 has no candidate
# left, and row 2, column 6 only the 3.
CAPTIONS_AFTER_MORE_TYPING = [
    "1", "2", "3", "4", "5", "6",
    "4", "5", "6", "1", "2", "3",
    "", "3", "2", "5", "6", "14",
    "56", "146", "145", "23", "134", "1234",
    *["2356", "146", "145", "236", "134", "12345"] * 2,
]


# What each cell says after its place, row by row, as the board stands after each stage: an empty
# cell its candidates one digit apart, a cell a fill step wrote its step, a cell the user filled
# nothing (its text says it).
ALL_OPEN = "muligheter 1, 2, 3, 4, 5, 6"
WORDS_AT_START = [ALL_OPEN] * CELLS
WORDS_AFTER_TYPING_ROW_1 = [
    "", "", "", "", "", "sikker: 6",
    "muligheter 4, 5, 6", "muligheter 4, 5, 6", "muligheter 4, 5, 6",
    "muligheter 1, 2, 3, 6", "muligheter 1, 2, 3, 6", "muligheter 1, 2, 3, 6",
    *["muligheter 2, 3, 4, 5, 6", "muligheter 1, 3, 4, 5, 6", "muligheter 1, 2, 4, 5, 6",
      "muligheter 1, 2, 3, 5, 6", "muligheter 1, 2, 3, 4, 6", ALL_OPEN] * 4,
]
WORDS_AFTER_STEP_1 = [
    "", "", "", "", "", "fylt inn i steg 1",
    "muligheter 4, 5, 6", "muligheter 4, 5, 6", "muligheter 4, 5, 6",
    "muligheter 1, 2, 3", "muligheter 1, 2, 3", "muligheter 1, 2, 3",
    *["muligheter 2, 3, 4, 5, 6", "muligheter 1, 3, 4, 5, 6", "muligheter 1, 2, 4, 5, 6",
      "muligheter 1, 2, 3, 5, 6", "muligheter 1, 2, 3, 4, 6", "muligheter 1, 2, 3, 4, 5"] * 4,
]
WORDS_AFTER_STEP_2 = [
    "", "", "", "", "", "fylt inn i steg 1",
    "", "", "fylt inn i steg 2",
    "muligheter 1, 2, 3", "muligheter 1, 2, 3", "muligheter 1, 2, 3",
    *["muligheter 2, 3, 5, 6", "muligheter 1, 3, 4, 6", "muligheter 1, 2, 4, 5",
      "muligheter 1, 2, 3, 5, 6", "muligheter 1, 2, 3, 4, 6", "muligheter 1, 2, 3, 4, 5"] * 4,
]
WORDS_AFTER_MORE_TYPING = [
    "", "", "", "", "", "fylt inn i steg 1",
    "", "", "fylt inn i steg 2", "", "", "sikker: 3",
    "ingen muligheter", "", "", "", "", "muligheter 1, 4",
    "muligheter 5, 6", "muligheter 1, 4, 6", "muligheter 1, 4, 5",
    "muligheter 2, 3", "muligheter 1, 3, 4", "muligheter 1, 2, 3, 4",
    *["muligheter 2, 3, 5, 6", "muligheter 1, 4, 6", "muligheter 1, 4, 5",
      "muligheter 2, 3, 6", "muligheter 1, 3, 4", "muligheter 1, 2, 3, 4, 5"] * 2,
]


class Window:
    """The program's window as a screen reader finds it: its cells, labels and buttons."""

    def __init__(self, reader, app):
        self.reader = reader
        self.app = app
        frame = reader.window(app, "Sudoku")
        found = reader.wait_for(
            "36 cells named 'Rute rad R, kolonne C' and their words, 36 labels described "
            "'Muligheter rad R, kolonne C' and the buttons 'Fyll inn sikre' and 'Puss ut'",
            lambda: Found(children(frame)), lambda found: found.complete())
        self.cells, self.labels, self.buttons = found.cells, found.labels, found.buttons

    def expect(self, what, cells=None, labels=None):
        """Waits until each cell is heard as (name, description, text) and each label as
        (name, description). Reports every difference at once."""
        def heard():
            differences = []
            for i, want in (cells or {}).items():
                cell = self.cells[i]
                got = (cell.get_name(), cell.get_description(), text_of(cell))
                differences += difference(cell_name(i), ("name", "description", "text"), got, want)
            for i, want in (labels or {}).items():
                label = self.labels[i]
                got = (label.get_name(), label.get_description())
                differences += difference(f"label at {place(i)}", ("name", "description"),
                                          got, want)
            return differences

        self.reader.wait_for(what, lambda: Report(heard()), lambda report: not report.lines)

    def expect_announced(self, captions_before, captions_after, sure):
        """Checks that every label whose caption changed, or that turned sure, raised the event
        a screen reader follows the change by (events since reader.events was last cleared)."""
        silent = []
        for i in range(CELLS):
            if captions_before[i] != captions_after[i] and not self.reader.events_from(
                    self.labels[i], "object:property-change:accessible-name"):
                silent.append(f"label at {place(i)}: no name-change event")
            if i in sure and not self.reader.events_from(
                    self.labels[i], "object:property-change:accessible-description"):
                silent.append(f"label at {place(i)}: no description-change event")
        if silent:
            raise AssertionError(f"a screen reader would not follow these changes:{Report(silent)}")

    def type_into(self, first, texts, typed):
        """Clicks cell `first`, waits until it has the focus, then types texts into it and the
        cells after it, pressing Tab in between, and waits until they hold them. Waiting keeps
        the keys ahead of whatever the test does next: the registry may send them later."""
        self.reader.click(self.cells[first])
        self.reader.wait_for(f"the focus in {cell_name(first)}",
                             lambda: FocusReport(self.cells[first]),
                             lambda report: report.focused)
        self.reader.type_keys("\t".join(texts))
        for cell, text in enumerate(texts, start=first):
            typed[cell] = text
            self.reader.wait_for(f"{text!r} typed into {cell_name(cell)}",
                                 lambda cell=cell: text_of(self.cells[cell]),
                                 lambda held, text=text: held == text)


CELL_NAMES = [cell_name(i) for i in range(CELLS)]


def place_of(name):
    """The cell a cell's name tells, by its place before its words; None for another name."""
    for i, place_name in enumerate(CELL_NAMES):
        if name == place_name or name.startswith(place_name + ", "):
            return i
    return None
LABEL_PLACES = [label_description(i) for i in range(CELLS)]


def difference(who, fields, got, want):
    return [f"{who}: {field} is {g!r}, should be {w!r}"
            for field, g, w in zip(fields, got, want) if g != w]


class Found:
    """The window's cells by place (found by name), labels by place (found by description) and
    buttons by name; says what is missing and what the window holds when incomplete."""

    def __init__(self, objects):
        self.cells, self.labels, self.buttons = [None] * CELLS, [None] * CELLS, {}
        self.heard = [describe(accessible) for accessible in objects]
        for accessible in objects:
            role, name = accessible.get_role(), accessible.get_name()
            if role == Atspi.Role.TEXT and place_of(name) is not None:
                self.cells[place_of(name)] = accessible
            elif role == Atspi.Role.LABEL and accessible.get_description() in LABEL_PLACES:
                self.labels[LABEL_PLACES.index(accessible.get_description())] = accessible
            elif role == Atspi.Role.PUSH_BUTTON:
                self.buttons[name] = accessible

    def complete(self):
        return (None not in self.cells and None not in self.labels
                and {"Fyll inn sikre", "Puss ut"} <= self.buttons.keys())

    def __str__(self):
        missing = [cell_name(i) for i, cell in enumerate(self.cells) if cell is None]
        missing += [label_description(i) for i, label in enumerate(self.labels) if label is None]
        return f"missing {missing}, buttons {list(self.buttons)}; the window holds {self.heard}"


class FocusReport:
    def __init__(self, accessible):
        self.focused = has_state(accessible, Atspi.StateType.FOCUSED)
        self.heard = describe(accessible)
        self.states = [Atspi.StateType(state).value_nick
                       for state in accessible.get_state_set().get_states()]

    def __str__(self):
        return f"{self.heard}, states {self.states}"


class Report:
    def __init__(self, lines):
        self.lines = lines

    def __str__(self):
        return "\n  " + "\n  ".join(self.lines)


def cells_heard(texts, words):
    """Every cell: its name with its words (a WORDS table), no description to say them twice,
    its text (texts: cell -> text)."""
    return {i: (cell_name(i, words[i]), "", texts.get(i, "")) for i in range(CELLS)}


def labels_heard(captions, sure=()):
    """Every label: its caption as name, its place (and "sikker" where sure) as description."""
    return {i: (captions[i], label_description(i, i in sure)) for i in range(CELLS)}


def run(reader, window):
    # At start every cell is empty and every label offers all six digits.
    window.expect("the board at start", cells_heard({}, WORDS_AT_START),
                  labels_heard(CAPTIONS_AT_START))

    # Typing 1 to 5 along row 1 leaves the 6 as the only candidate at its end: shown green, heard
    # "sikker", and announced as it changes.
    reader.events.clear()
    typed = {}  # cell -> what it holds
    window.type_into(0, ["1", "2", "3", "4", "5"], typed)
    window.expect("the board after typing 1 to 5 into row 1",
                  cells_heard(typed, WORDS_AFTER_TYPING_ROW_1),
                  labels_heard(CAPTIONS_AFTER_TYPING_ROW_1, sure={5}))
    window.expect_announced(CAPTIONS_AT_START, CAPTIONS_AFTER_TYPING_ROW_1, sure={5})

    # Step 1 fills the 6 in: the cell says which step filled it, and the label, black again, is no
    # longer "sikker".
    reader.press(window.buttons["Fyll inn sikre"])
    typed[5] = "6"
    window.expect("the board after fill-in step 1",
                  cells_heard(typed, WORDS_AFTER_STEP_1),
                  labels_heard(CAPTIONS_AFTER_STEP_1))

    # 4 and 5 into row 2 leave a 6 for step 2; step 1's cell keeps its words.
    window.type_into(6, ["4", "5"], typed)
    window.expect("the label of row 2, column 3 after typing 4 and 5 into row 2", labels={
        8: ("6", label_description(8, sure=True))})
    reader.press(window.buttons["Fyll inn sikre"])
    typed[8] = "6"
    window.expect("the board after fill-in step 2",
                  cells_heard(typed, WORDS_AFTER_STEP_2),
                  labels_heard(CAPTIONS_AFTER_STEP_2))

    # Nothing is sure now: the message box comes up as an alert with its title and its text.
    reader.events.clear()
    reader.press(window.buttons["Fyll inn sikre"])
    alert = reader.window(window.app, "Sudoku", Atspi.Role.ALERT)
    reader.wait_for("a window:activate event from the alert, which makes a screen reader read it",
                    lambda: reader.events_from(alert, "window:activate"), bool)
    inside = [describe(child) for child in descendants(alert)]
    if "label 'Ingen sikre fins (eller ferdig).'" not in inside:
        raise AssertionError(f"the alert does not say 'Ingen sikre fins (eller ferdig).': {inside}")
    ok = [child for child in descendants(alert)
          if child.get_role() == Atspi.Role.PUSH_BUTTON and child.get_name() == "OK"]
    if len(ok) != 1:
        raise AssertionError(f"the alert has no one OK button: {inside}")
    reader.press(ok[0])
    reader.wait_for("the alert gone after OK", lambda: [describe(w) for w in children(window.app)],
                    lambda windows: not any(w.startswith("alert") for w in windows))
    window.expect("the board after the message box",
                  cells_heard(typed, WORDS_AFTER_STEP_2),
                  labels_heard(CAPTIONS_AFTER_STEP_2))

    # A label with no candidate says nothing; a single candidate left unfilled stays "sikker".
    reader.events.clear()
    window.type_into(9, ["1", "2"], typed)
    window.type_into(13, ["3", "2", "5", "6"], typed)
    window.expect("the board after more typing",
                  cells_heard(typed, WORDS_AFTER_MORE_TYPING),
                  labels_heard(CAPTIONS_AFTER_MORE_TYPING, sure={11}))
    window.expect_announced(CAPTIONS_AFTER_STEP_2, CAPTIONS_AFTER_MORE_TYPING, sure={11})

    # "Puss ut" empties the board. Cells keep their step's colours and labels their green, but
    # the words go with what they told: no cell holds a step's digit, no label one candidate.
    reader.press(window.buttons["Puss ut"])
    window.expect("the board after Puss ut", cells_heard({}, WORDS_AT_START),
                  labels_heard(CAPTIONS_AT_START))


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(argv[1])
    try:
        with PrivateDesktop() as desktop:
            # Listening before the program starts: it sends only the events someone listens to.
            reader = ScreenReader()
            try:
                reader.watch(desktop.start_program([program]))
                window = Window(reader, reader.application(os.path.basename(program)))
                run(reader, window)
            except (AssertionError, Unheard) as failure:
                print(f"FAIL: {failure}", file=sys.stderr)
                for what, tail in desktop.logs().items():
                    print(f"--- what the {what} wrote last:\n{tail}", file=sys.stderr)
                return 1
            finally:
                reader.close()
    except DesktopError as failure:
        print(f"FAIL: no desktop to read the program on: {failure}", file=sys.stderr)
        return 1
    print("PASS: a screen reader hears every caption, single candidate, step and the alert")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
