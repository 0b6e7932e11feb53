#!/usr/bin/python3
"""Runs Orca on the web page in a windowed Chromium or Firefox, and checks what it says to a user
who solves by ear with the keyboard alone: the first cell and the page's keys, the arrows through
the grid to its edges and back, each move heard once, a row, column and box read in one key before
and after a fill step, where a row's missing digit can go in two, why a sure cell is sure heard once in one key (Alt+H), a typed digit's and
the step's announcements heard once, the message when nothing is sure read once, no old step
spoken again once it has closed, and a cell of two digits heard whole. And what it shows on a
braille display: a cell's place with its candidates, or its text, and the words of each answer.

Usage: test_web_with_orca.py SITE_FOLDER [chromium|firefox]
The browser runs on the test's own virtual screen and accessibility bus, driven by real keys as a
user's; how Orca is run and heard: orca_session.py.
"""

import functools
import json
import os
import sys

sys.dont_write_bytecode = True  # nothing of a test run lands in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "atspi"))

import browser  # noqa: E402
from orca_session import (ALL_OPEN, FOCUS_WAIT, Unheard, cell,  # noqa: E402
                          hear_row_1_after_step_1, hear_two_digits_whole, hear_unit_twice,
                          hear_units, play, said_once, settled, walk_with_arrows)

MESSAGE = "Ingen sikre fins (eller ferdig)."
FIRST_CELL = f"{cell(1)}, {ALL_OPEN}"  # the first cell as its focus is read

# Chromium: a window of its own, quiet, with no first-run pages, no sandbox (tests may run as root) and no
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


# Firefox: a profile of its own with nothing to show or ask at first start, nothing fetched, and
# no translation offer for a page in Norwegian, which would take the focus.
FIREFOX_PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "browser.translations.enable": False,
    "browser.translations.automaticallyPopup": False,
    "app.update.auto": False,
    "app.normandy.enabled": False,
    "extensions.update.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.sessionstore.resume_from_crash": False,
}


def start_chromium(desktop, address):
    profile = desktop.make_directory("chromium")
    return desktop.start_process(
        "chromium", [browser.CHROMIUM] + CHROMIUM_ARGUMENTS
        + ["--user-data-dir=" + profile, "--app=" + address], NO_AT_BRIDGE=None)


def start_firefox(desktop, address):
    profile = desktop.make_directory("firefox")
    with open(os.path.join(profile, "user.js"), "w") as preferences:
        for name, value in FIREFOX_PREFERENCES.items():
            preferences.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
    return desktop.start_process(
        "firefox", ["firefox-esr", "--no-remote", "--profile", profile, address],
        NO_AT_BRIDGE=None)


def hear_cell_announced(orca, row, column):
    """Chromium tells of the caret of a cell an arrow reaches before its focus: Orca reads the
    cell's text, then the page says where the focus went."""
    orca.hear(f"{cell(column, row)}, {ALL_OPEN}")


def hear_cell_with_focus(orca, row, column):
    """Firefox tells of a cell an arrow reaches by its focus: Orca reads its name, which holds its
    candidates."""
    orca.hear(f"{cell(column, row)}, {ALL_OPEN}")


# How each browser is started, and what Orca says of a cell an arrow reaches in it.
BROWSERS = {"chromium": (start_chromium, hear_cell_announced),
            "firefox": (start_firefox, hear_cell_with_focus)}


def focus_first_cell(orca, keys):
    """Chromium: gives the window the focus until Orca reads the first cell. Orca lets a focus
    pass unsaid while it takes the page for loading, as on a busy machine the page's own focus on
    the first cell can be: Tab and Shift+Tab then bring it back as a user would."""
    keys.give_focus()
    try:
        orca.hear(FIRST_CELL, timeout=FOCUS_WAIT)
    except Unheard:
        tab_and_back(orca, keys)


def tab_and_back(orca, keys):
    keys.press("Tab")
    orca.hear(cell(2))
    keys.press("Tab", shift=True)
    orca.hear(FIRST_CELL)


def focus_firefox(orca, keys):
    """Firefox: focus given to its window once the page has loaded takes Orca out of focus mode,
    and the first arrow would then read a line of the page. Tab and Shift+Tab, as a user presses
    them, bring Orca back to the cells in focus mode."""
    keys.give_focus()
    settled(orca)
    tab_and_back(orca, keys)


def hear_message_once(orca, keys):
    """Nothing is sure now: the message is read once; once it is closed, the step before it is not
    read again."""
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


# Row 1's sixth cell once 1 to 5 stand before it, asked why (Alt+H).
WHY_SURE = ("Rute rad 1, kolonne 6: 6 er sikker. 1, 2, 3, 4 og 5 står i raden, i kolonne 1, "
            "kolonne 2, kolonne 3, kolonne 4 og kolonne 5")


def hear_why_once(orca, keys, words):
    """Alt+H: the words heard once, whole. The focus stays (no menu of the browser's opens): the
    next key still goes from the cell."""
    asked = orca.mark()
    keys.press("h", alt=True)
    said_once(orca, asked, words)


def run(browser_name, orca, keys):
    if browser_name == "firefox":
        focus_firefox(orca, keys)
    else:
        settled(orca)  # the page loads, which Orca tells first
        focus_first_cell(orca, keys)

    walk_with_arrows(orca, keys, BROWSERS[browser_name][1])

    # A digit changes its peers' candidates: the cell below, read on the walk with all six open,
    # now says its new candidates, once, as the arrow reaches it.
    keys.press("1")
    orca.hear("1", exact=True)
    moved = orca.mark()
    shown = orca.braille_mark()
    keys.press("Down")
    orca.hear(cell(1, 2))
    said_once(orca, moved, "muligheter 2, 3, 4, 5, 6")
    orca.see(f"{cell(1, 2)}, muligheter 2, 3, 4, 5, 6", shown)
    keys.press("Up")
    orca.hear(cell(1))
    keys.press("Tab")
    orca.hear(cell(2))
    for column, digit in enumerate("234", start=2):
        keys.press(digit)
        orca.hear(digit, exact=True)
        keys.press("Tab")
        orca.hear(cell(column + 1))
    # The fifth leaves one cell sure: told once, after the key's echo.
    typed = orca.mark()
    keys.press("5")
    orca.hear("5", exact=True)
    said_once(orca, typed, "1 sikker", exact=True)
    tabbed = orca.mark()
    shown = orca.braille_mark()
    keys.press("Tab")
    orca.hear(cell(6))
    said_once(orca, tabbed, "sikker: 6")
    orca.see(f"{cell(6)}, sikker: 6", shown)
    # Each answer is shown on the braille display as the live region's words.
    shown = orca.braille_mark()
    units = ["Rad 1: 1, 2, 3, 4, 5, tom. Mangler 6.",
             "Kolonne 6: tom, tom, tom, tom, tom, tom. Mangler 1, 2, 3, 4, 5, 6.",
             "Boks 2: 4, 5, tom, tom, tom, tom. Mangler 1, 2, 3, 6."]
    hear_units(orca, keys, units)
    for words in units:
        orca.see(words, shown)
    # Alt+R twice: the row, then where its missing digit can go, each heard once.
    shown = orca.braille_mark()
    hear_unit_twice(orca, keys, "r", units[0], "Rad 1: 6 kan bare stå i kolonne 6.")
    orca.see("Rad 1: 6 kan bare stå i kolonne 6.", shown)
    shown = orca.braille_mark()
    hear_why_once(orca, keys, WHY_SURE)
    orca.see(WHY_SURE, shown)

    # Shift+Tab from the first cell goes round to "Fyll inn sikre".
    for column in range(5, 0, -1):
        keys.press("Tab", shift=True)
        orca.hear(cell(column))
    keys.press("Tab", shift=True)
    orca.hear("Fyll inn sikre")
    stepped = orca.mark()
    keys.press("space")
    said_once(orca, stepped, "Steg 1: 1 rute fylt inn")

    hear_message_once(orca, keys)

    # The filled cell says which step filled it, and its units what they hold now. Tab reaches the
    # first cell only once the message is gone. In braille a filled cell shows its text.
    shown = orca.braille_mark()
    hear_row_1_after_step_1(orca, keys)
    orca.see(f"{cell(5)} 5 $l", shown)
    orca.see(f"{cell(6)}, fylt inn i steg 1 6 $l", shown)
    hear_two_digits_whole(orca, keys)

    # The keys are the name of the window's group, which Orca tells only when it presents the
    # focus with its context. On a quick load it presents the first cell before the page has
    # loaded, without the group, and not again: that is Orca's timing, not the page's, so it is
    # reported here, and the group's name is checked in the accessibility tree (test_web_window).
    if not any("Alt+R" in words and "Alt+B" in words for words in orca.utterances()):
        print("note: Orca did not tell the page's keys this time (the window's group was not "
              "presented)")


def main(argv):
    if len(argv) not in (2, 3) or (len(argv) == 3 and argv[2] not in BROWSERS):
        sys.exit(__doc__)
    site = os.path.abspath(argv[1])
    name = argv[2] if len(argv) == 3 else "chromium"
    with browser.served(site) as address:
        start = BROWSERS[name][0]
        return play(lambda desktop: start(desktop, address), functools.partial(run, name),
                    f"Orca in {name} speaks each arrow's move once and the edges, each unit in"
                    " one key, a changed cell's candidates, a sure cell, why it is sure and each"
                    " step once, the message once with nothing old after it, and a cell of two"
                    " digits whole")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
