#!/usr/bin/python3
"""Runs Orca, the desktop's screen reader, on the program, and checks what it says to a user who
solves by ear with the keyboard alone: the first cell at start, the echo of typed givens, the
candidates of an empty cell reached by Tab (digit by digit), the arrows through the grid to its
edges and back, each move heard once, a row, column and box read in one key, a sure cell, what
"Fyll inn sikre" filled, the message box when nothing is sure, the board after "Puss ut", and a cell
of two digits heard whole when an arrow or Shift+Tab reaches it. And what it shows a user who
reads by touch on a braille display: each cell's place with its candidates, or its text, and the
words of each answer.

Usage: test_window_with_orca.py PROGRAM
How Orca is run and heard: orca_session.py.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing of a test run lands in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from orca_session import (ALL_OPEN, Unheard, cell, focus_window,  # noqa: E402
                          hear_row_1_after_step_1, hear_two_digits_whole, hear_unit_twice,
                          hear_units, play, said_once, settled, walk_with_arrows)

# Orca's braille line for a focused cell: its name (its place and its words), its text, and the
# mark of a text's role; a line may begin with where the cell is (the program and its frame).
def braille_cell(column, words="", text="", row=1):
    return f"{cell(column, row)}{', ' + words if words else ''} {text} $l"


def see_each(orca, since, lines):
    """Each of `lines` shown whole on the braille display after the mark `since`: the flash of an
    answer, not an empty line."""
    for line in lines:
        orca.see(line, since, exact=True)


def back_to_fill_button(orca, keys, column):
    """Shift+Tab from row 1's cell at `column`, past the first cell, to "Fyll inn sikre"."""
    for left in range(column - 1, 0, -1):
        keys.press("Tab", shift=True)
        orca.hear(cell(left))
    keys.press("Tab", shift=True)
    orca.hear("Fyll inn sikre")


def run(orca, keys):
    # At start the window reads as a frame by its title, and the first cell as empty, with all
    # six digits open.
    start = orca.mark()
    focus_window(orca, keys, f"{cell(1)}, {ALL_OPEN}")
    if "Sudoku frame." not in orca.since(start):
        raise Unheard(f"the window was not read as a frame named Sudoku: {orca.since(start)}")

    # The arrows reach every edge and come back to the first cell, typing nothing; each cell
    # shows its place and candidates in braille, and an edge shows "Kant".
    shown = orca.braille_mark()
    walk_with_arrows(orca, keys)
    orca.see(braille_cell(1, ALL_OPEN, row=6), shown, exact=True)
    orca.see("Kant", shown, exact=True)

    # Typing givens along row 1: each digit is echoed, and no more, though the cell's name loses
    # its candidates; Tab to the next cell says its candidates as separate digits, and shows them
    # in braille after its place.
    for column, digit in enumerate("1234", start=1):
        typed = settled(orca)
        keys.press(digit)
        orca.hear(digit, exact=True)
        if column == 1 and orca.utterances()[typed:settled(orca)] != [digit]:
            raise Unheard(f"typing {digit} said {orca.utterances()[typed:]}, not only the echo")
        shown = orca.braille_mark()
        keys.press("Tab")
        words = "muligheter " + ", ".join(str(d) for d in range(column + 1, 7))
        orca.hear(f"{cell(column + 1)}, {words}")
        orca.see(braille_cell(column + 1, words), shown, exact=True)

    # The fifth leaves one cell sure: announced after the key's echo, without moving, and shown.
    shown = orca.braille_mark()
    keys.press("5")
    orca.hear("5", exact=True)
    orca.hear("1 sikker")
    orca.see("1 sikker", shown, exact=True)
    shown = orca.braille_mark()
    keys.press("Tab")
    orca.hear(f"{cell(6)}, sikker: 6")
    orca.see(braille_cell(6, "sikker: 6"), shown, exact=True)
    shown = orca.braille_mark()
    units = ["Rad 1: 1, 2, 3, 4, 5, tom. Mangler 6.",
             "Kolonne 6: tom, tom, tom, tom, tom, tom. Mangler 1, 2, 3, 4, 5, 6.",
             "Boks 2: 4, 5, tom, tom, tom, tom. Mangler 1, 2, 3, 6."]
    hear_units(orca, keys, units)
    see_each(orca, shown, units)
    # The same key twice: where each missing digit can go, heard and shown once each.
    shown = orca.braille_mark()
    where = [("r", "Rad 1: 1, 2, 3, 4, 5, tom. Mangler 6.", "Rad 1: 6 kan bare stå i kolonne 6."),
             ("b", "Boks 2: 4, 5, tom, tom, tom, tom. Mangler 1, 2, 3, 6.",
              "Boks 2: 1 kan stå i rad 2, kolonne 4 og rad 2, kolonne 5 og rad 2, kolonne 6."
              " 2 kan stå i rad 2, kolonne 4 og rad 2, kolonne 5 og rad 2, kolonne 6."
              " 3 kan stå i rad 2, kolonne 4 og rad 2, kolonne 5 og rad 2, kolonne 6."
              " 6 kan stå i rad 1, kolonne 6 og rad 2, kolonne 4 og rad 2, kolonne 5 og"
              " rad 2, kolonne 6.")]
    for letter, first, second in where:
        hear_unit_twice(orca, keys, letter, first, second)
    see_each(orca, shown, [where[0][2], where[1][2]])

    # Back past the first cell to "Fyll inn sikre": its step is heard with what it filled, and
    # shown.
    back_to_fill_button(orca, keys, 6)
    shown = orca.braille_mark()
    keys.press("space")
    orca.hear("Steg 1: 1 rute fylt inn")
    orca.see("Steg 1: 1 rute fylt inn", shown, exact=True)

    # Nothing is sure now: the message box says so; Return closes it, and the focus is back on
    # the button once the window has it again.
    keys.press("space")
    orca.hear("Ingen sikre fins (eller ferdig).")
    keys.press("Return")
    focus_window(orca, keys, "Fyll inn sikre")

    # The filled cell says which step filled it. Tab reaches the first cell only once the box is
    # gone. In braille each filled cell shows its place and its text, and the step's cell which
    # step filled it.
    shown = orca.braille_mark()
    hear_row_1_after_step_1(orca, keys)
    for column in range(1, 6):
        orca.see(braille_cell(column, text=str(column)), shown)
    orca.see(braille_cell(6, "fylt inn i steg 1", "6"), shown)

    # "Puss ut" empties the board; the filled cell keeps its colour but not the step's words.
    back_to_fill_button(orca, keys, 6)
    keys.press("Tab", shift=True)
    orca.hear("Puss ut")
    after_clear = orca.mark()
    keys.press("space")
    keys.press("Tab")
    orca.hear("Fyll inn sikre")
    for column in range(1, 7):
        keys.press("Tab")
        orca.hear(f"{cell(column)}, {ALL_OPEN}")
    stale = [words for words in orca.since(after_clear) if "fylt inn" in words]
    if stale:
        raise Unheard(f"after Puss ut Orca still said {stale}")

    hear_two_digits_whole(orca, keys)
    hear_why(orca, keys)


# Where each other digit stands, for row 2, column 3 of the board hear_why types.
WHY_WORDS = ("Rute rad 2, kolonne 3: muligheter 4 og 5. 2 og 3 står i raden, i kolonne 6."
             " 1 står i kolonnen, i rad 5. 6 står i boksen, i rad 1, kolonne 1.")


def hear_why(orca, keys):
    """From row 2's last cell, holding "32": a 6 typed in the first cell and a 1 in row 5,
    column 3, with the arrows; then Alt+H in row 2, column 3, which has 4 and 5 left. Its words
    are heard once, and the focus stays: Escape closes the question, and the next arrow goes on
    from that cell. (Orca echoes each key pressed, "left alt" and "h" too.)"""
    path = [("Up", 1, 6)] + [("Left", 1, column) for column in range(5, 0, -1)]
    path += [("6", 1, 1)] + [("Down", row, 1) for row in range(2, 6)]
    path += [("Right", 5, 2), ("Right", 5, 3), ("1", 5, 3)]
    path += [("Up", row, 3) for row in range(4, 1, -1)]
    for key, row, column in path:
        keys.press(key)
        orca.hear(key if key.isdigit() else cell(column, row), exact=key.isdigit())
    asked = settled(orca)
    shown = orca.braille_mark()
    keys.press("h", alt=True)
    said_once(orca, asked, WHY_WORDS)
    orca.hear(WHY_WORDS)
    orca.see(WHY_WORDS, shown, exact=True)
    keys.press("Escape")
    keys.press("Down")
    orca.hear(cell(3, 3))

def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(argv[1])
    return play(lambda desktop: desktop.start_program([program]), run,
                "Orca speaks each cell's candidates, the arrows' moves and edges, each unit in one"
                " key and where its digits can go in two, sure cells, each step and the alert, a"
                " cell of two digits whole, and why a cell has its candidates; it brails each"
                " cell's place and candidates or text, and each answer")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
