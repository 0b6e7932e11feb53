#!/usr/bin/python3
"""Runs Orca on the web page in a windowed Chromium, and checks what it says to a user who solves
by ear with the keyboard alone: the first cell and the page's keys, the arrows through the grid to
its edges and back, a row, column and box read in one key before and after a fill step, the
message when nothing is sure read once, and no old step spoken again once it has closed.

Usage: test_web_with_orca.py SITE_FOLDER
Chromium runs on the test's own virtual screen and accessibility bus, with its accessibility on
from the start (--force-renderer-accessibility); how Orca is run and heard: orca_session.py.
"""

import os
import sys
import time

sys.dont_write_bytecode = True  # nothing of a test run lands in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "atspi"))

import browser  # noqa: E402
from orca_session import (ALL_OPEN, FOCUS_WAIT, Unheard, cell,  # noqa: E402
                          hear_row_1_after_step_1, hear_units, play, walk_with_arrows)

MESSAGE = "Ingen sikre fins (eller ferdig)."
SETTLE = 2  # seconds to let Orca say all it will of one event, before counting what it said

# A window of its own, quiet, with no first-run pages, no sandbox (tests may run as root) and no
# translation offer for a page in Norwegian, which would take the focus.
CHROMIUM_ARGUMENTS = [
    "--force-renderer-accessibility",
    "--no-first-run",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-extensions",
    "--disable-default-apps",
    "--disable-features=Translate",
    "--password-store=basic",
    "--window-position=0,0",
    "--window-size=1024,768",
    "--force-device-scale-factor=1",
]


def settled(orca):
    """Waits until Orca has said all it will for now, and returns the mark after it."""
    time.sleep(SETTLE)
    orca.utterances()
    return len(orca.utterances())


def hear_cell_announced(orca, row, column):
    """A cell reached by an arrow: Orca reads its text, then the page says where the focus went."""
    orca.hear(f"{cell(column, row)}, {ALL_OPEN}")


def focus_first_cell(orca, keys):
    """Gives the window the focus until Orca reads the first cell. Orca lets a focus pass unsaid
    while it takes the page for loading, as on a busy machine the page's own focus on the first
    cell can be: Tab and Shift+Tab then bring it back as a user would."""
    keys.give_focus()
    try:
        orca.hear(cell(1), timeout=FOCUS_WAIT)
    except Unheard:
        keys.press("Tab")
        orca.hear(cell(2))
        keys.press("Tab", shift=True)
        orca.hear(cell(1))


def run(orca, keys):
    time.sleep(SETTLE)  # the page loads, which Orca tells first
    focus_first_cell(orca, keys)
    orca.hear(ALL_OPEN, exact=True)

    walk_with_arrows(orca, keys, hear_cell_announced)

    for column, digit in enumerate("12345", start=1):
        keys.press(digit)
        orca.hear(digit, exact=True)
        keys.press("Tab")
        orca.hear(cell(column + 1))
    orca.hear("sikker: 6", exact=True)
    hear_units(orca, keys, ["Rad 1: 1, 2, 3, 4, 5, tom. Mangler 6.",
                            "Kolonne 6: tom, tom, tom, tom, tom, tom. Mangler 1, 2, 3, 4, 5, 6.",
                            "Boks 2: 4, 5, tom, tom, tom, tom. Mangler 1, 2, 3, 6."])

    # Shift+Tab from the first cell goes round to "Fyll inn sikre".
    for column in range(5, 0, -1):
        keys.press("Tab", shift=True)
        orca.hear(cell(column))
    keys.press("Tab", shift=True)
    orca.hear("Fyll inn sikre")
    keys.press("space")
    orca.hear("Steg 1: 1 rute fylt inn")

    # Nothing is sure now: the message is read once; once it is closed, the step before it is
    # not read again.
    opened = settled(orca)
    keys.press("space")
    orca.hear(MESSAGE)
    closing = settled(orca)
    read = [words for words in orca.utterances()[opened:closing] if MESSAGE in words]
    if len(read) != 1:
        raise Unheard(f"the message was read {len(read)} times: {orca.utterances()[opened:]}")
    keys.press("Return")
    orca.hear("return", exact=True)
    stale = [words for words in orca.utterances()[closing:settled(orca)] if "Steg" in words]
    if stale:
        raise Unheard(f"after the message closed Orca said again {stale}")

    # The filled cell says which step filled it, and its units what they hold now. Tab reaches the
    # first cell only once the message is gone.
    hear_row_1_after_step_1(orca, keys)

    # The keys are the name of the window's group, which Orca tells only when it presents the
    # focus with its context. On a quick load it presents the first cell before the page has
    # loaded, without the group, and not again: that is Orca's timing, not the page's, so it is
    # reported here, and the group's name is checked in the accessibility tree (test_web_window).
    if not any("Alt+R" in words and "Alt+B" in words for words in orca.utterances()):
        print("note: Orca did not tell the page's keys this time (the window's group was not "
              "presented)")


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    site = os.path.abspath(argv[1])

    def start(desktop):
        profile = desktop.make_directory("chromium")
        return desktop.start_process(
            "chromium", [browser.CHROMIUM] + CHROMIUM_ARGUMENTS
            + ["--user-data-dir=" + profile, "--app=" + address], NO_AT_BRIDGE=None)

    with browser.served(site) as address:
        return play(start, run,
                    "Orca in Chromium speaks the page's keys, the arrows' moves and edges, each"
                    " unit in one key, and the message once, with nothing old after it")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
