"""Orca, the desktop's screen reader, run on a private desktop for the tests: what it says, the
real keys a user presses, and what a user who solves by ear hears when moving through the grid.

Orca runs with no speech server; its debug file logs every utterance as a "SPEECH OUTPUT:" line,
and that is what is listened to. Keys are real X key events (XTest) to the window with the input
focus; with no window manager on the virtual screen, the test gives the window the focus itself,
as a window manager would. Orca speaks its own words in English here; the program's words are its
own, in Norwegian.
"""

import fcntl
import os
import re
import subprocess
import sys
import tempfile
import time

from private_desktop import DesktopError, PrivateDesktop

HEAR_TIMEOUT = 20  # seconds for one utterance; generous for sanitizer builds on a busy machine
ORCA_START_TIMEOUT = 60  # seconds for Orca to come up and say so, on a busy machine
WINDOW_TIMEOUT = 60  # seconds for a program to show its window: a browser's first start is slow
FOCUS_WAIT = 10  # seconds for Orca to read the window once it has the focus, before trying again
FOCUS_ATTEMPTS = 4
SETTLE = 2  # seconds of quiet after which Orca has said all it will of one event, before counting

# Orca's settings: no speech server to start (speech-dispatcher can hang without a sound card),
# so utterances go only to the debug file; and that file written line by line, not in blocks
# that could hold back what Orca has already said.
ORCA_CUSTOMIZATIONS = """import orca.debug
import orca.settings
orca.settings.speechServerFactory = ""
orca.settings.speechFactoryModules = []
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""

# "<time> - SPEECH OUTPUT: '<words>'", then maybe a voice and the voice's settings.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:voice=\w+)?\s*(?:\{[^{}]*\})?\s*$")
# "<time> - BRAILLE LINE:  '<line>'": all that Orca puts on the braille display, with or without
# a display attached (braille is on in Orca's default settings).
BRAILLE_LINE = re.compile(r"BRAILLE LINE:  '(.*)'\s*$")


def says(utterance, words, exact=False):
    """Whether an utterance holds `words`, or is them (but for a full stop) when exact."""
    return utterance.rstrip(".") == words if exact else words in utterance


class Unheard(AssertionError):
    """What Orca should have said and did not."""


def orca_already_running():
    """Orca starts only once for each user: with one running (the user's own screen reader, or
    another test's), the one started here would end at once. Returns its process ids."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True, check=False)
    return found.stdout.split()


class Orca:
    """Orca's utterances, read from its debug file in the order it spoke them."""

    def __init__(self, desktop):
        home = desktop.make_directory("home")
        prefs = os.path.join(home, "orca")
        os.mkdir(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
            customizations.write(ORCA_CUSTOMIZATIONS)
        self._log = os.path.join(home, "debug.out")
        self._process = desktop.start_process(
            "orca", ["orca", "--user-prefs", prefs, "--debug-file", self._log],
            HOME=home, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self._program = None
        self._read = 0  # bytes of the log read
        self._said = []  # utterances in the log so far
        self._heard = 0  # utterances already matched by an expectation
        self._brailled = []  # braille lines in the log so far

    def utterances(self):
        """Everything Orca has said so far, reading only what its log gained since last time."""
        try:
            with open(self._log, "rb") as log:
                log.seek(self._read)
                gained = log.read()
        except FileNotFoundError:
            return self._said
        complete = gained.rfind(b"\n") + 1  # a line still being written waits for its end
        self._read += complete
        for line in gained[:complete].decode(errors="replace").splitlines():
            match = UTTERANCE.search(line)
            if match:
                self._said.append(match.group(1).strip())
            match = BRAILLE_LINE.search(line)
            if match:
                self._brailled.append(match.group(1))
        return self._said

    def braille_lines(self):
        """Every line Orca has put on the braille display so far, in order."""
        self.utterances()
        return self._brailled

    def braille_mark(self):
        return len(self.braille_lines())

    def see(self, line, since, exact=False, timeout=HEAR_TIMEOUT):
        """Waits until Orca puts `line` on the braille display (a line that holds it, or is it
        when exact) after the braille mark `since`; returns that line."""
        deadline = time.monotonic() + timeout
        while True:
            for shown in self.braille_lines()[since:]:
                if shown == line if exact else line in shown:
                    return shown
            if time.monotonic() > deadline:
                raise Unheard(f"Orca did not show {line!r} in braille in {timeout} s; it showed"
                              f" since: {self.braille_lines()[since:]}")
            time.sleep(0.05)

    def since(self, mark):
        return self.utterances()[mark:]

    def mark(self):
        return self._heard

    def watch(self, program):
        """Makes every wait fail at once, saying so, when this process (the program) ends."""
        self._program = program

    def hear(self, words, exact=False, timeout=HEAR_TIMEOUT):
        """Waits until Orca says `words` (an utterance that holds them, or is them when exact)
        after what it was last heard to say; returns the utterance."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.utterances()
            for i in range(self._heard, len(said)):
                if says(said[i], words, exact):
                    self._heard = i + 1
                    return said[i]
            if self._program is not None and self._program.poll() is not None:
                raise Unheard(f"{words!r}: the program ended (status {self._program.returncode})")
            if time.monotonic() > deadline:
                raise Unheard(f"Orca did not say {words!r} in {timeout} s; it said since:"
                              f" {said[self._heard:]}")
            time.sleep(0.05)

    def started(self):
        """Waits until Orca has spoken at all: it is then listening."""
        deadline = time.monotonic() + ORCA_START_TIMEOUT
        while not self.utterances():
            if self._process.poll() is not None:
                raise Unheard(f"Orca ended at start (status {self._process.returncode})")
            if time.monotonic() > deadline:
                raise Unheard(f"Orca said nothing in {ORCA_START_TIMEOUT} s")
            time.sleep(0.05)
        self._heard = len(self.utterances())


class Keyboard:
    """Real key events through XTest, to the window with the X input focus."""

    def __init__(self, display_name):
        from Xlib import display  # after the desktop is up

        self._display = display.Display(display_name)
        self.window = None

    def find_window(self, title, program):
        """Finds the program's top-level window by its title, or a title that begins with it and
        " - " or " — " (a browser's), once shown; keys go to it."""
        from Xlib import X, error

        deadline = time.monotonic() + WINDOW_TIMEOUT
        while True:
            for window in self._display.screen().root.query_tree().children:
                try:  # a window may go while it is looked at (a browser's start-up windows)
                    name = self._title(window)
                    shown = window.get_attributes().map_state == X.IsViewable
                except error.BadWindow:
                    continue
                if (name == title or name.startswith((title + " - ", title + " — "))
                        and shown):
                    self.window = window
                    return
            if program.poll() is not None or time.monotonic() > deadline:
                raise Unheard(f"no window {title!r} shown")
            time.sleep(0.05)

    def _title(self, window):
        """The window's title: as a toolkit sets it in UTF-8, or else the old way."""
        utf8 = self._display.get_atom("UTF8_STRING")
        named = window.get_full_property(self._display.get_atom("_NET_WM_NAME"), utf8)
        if named is not None:
            value = named.value
            return value.decode(errors="replace") if isinstance(value, bytes) else str(value)
        return window.get_wm_name() or ""

    def give_focus(self):
        """Gives the X input focus to the window, as a window manager would when it is clicked."""
        from Xlib import X

        self.window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self._display.sync()

    def take_focus(self):
        from Xlib import X

        self._display.screen().root.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
        self._display.sync()

    def press(self, key, shift=False, alt=False):
        """key: an X keysym name ("1", "Tab", "space", "Return", "Down", "r")."""
        from Xlib import X, XK
        from Xlib.ext import xtest

        def send(event, keysym):
            xtest.fake_input(self._display, event, self._display.keysym_to_keycode(keysym))

        held = [XK.string_to_keysym(name)
                for name, on in (("Shift_L", shift), ("Alt_L", alt)) if on]
        keysym = XK.string_to_keysym(key)
        for modifier in held:
            send(X.KeyPress, modifier)
        send(X.KeyPress, keysym)
        send(X.KeyRelease, keysym)
        for modifier in reversed(held):
            send(X.KeyRelease, modifier)
        self._display.sync()


def cell(column, row=1):
    """Orca's words for focus on a cell, up to its role."""
    return f"Rute rad {row}, kolonne {column}"


# The arrows from cell (1, 1) on an empty board: down the first column past its end, along the
# last row past its end, and back along the diagonal's other sides. Each move reads the new cell
# with its candidates; a move off the grid says so and keeps the focus.
ALL_OPEN = "muligheter 1, 2, 3, 4, 5, 6"
ARROW_WALK = (["Down"] * 5 + ["Down"] + ["Right"] * 5 + ["Right"]
              + ["Up"] * 5 + ["Up"] + ["Left"] * 5 + ["Left"])


def hear_cell_with_focus(orca, row, column):
    """A cell that took the focus: its name, which holds its candidates after its place."""
    orca.hear(f"{cell(column, row)}, {ALL_OPEN}")


def settled(orca):
    """Waits until Orca has said all it will for now: nothing new for SETTLE seconds (a busy
    machine only makes the wait longer, up to HEAR_TIMEOUT), and returns the mark after it."""
    deadline = time.monotonic() + HEAR_TIMEOUT
    count, quiet_since = len(orca.utterances()), time.monotonic()
    while time.monotonic() - quiet_since < SETTLE and time.monotonic() < deadline:
        time.sleep(0.05)
        if len(orca.utterances()) != count:
            count, quiet_since = len(orca.utterances()), time.monotonic()
    return count


def heard_since(orca, start, words, exact=False, timeout=HEAR_TIMEOUT):
    """Waits until Orca has said `words` at least once from the mark `start`, without taking it as
    heard: what follows still counts the times it was said."""
    deadline = time.monotonic() + timeout
    while not any(says(utterance, words, exact) for utterance in orca.utterances()[start:]):
        if time.monotonic() > deadline:
            raise Unheard(f"Orca did not say {words!r} in {timeout} s; it said since:"
                          f" {orca.utterances()[start:]}")
        time.sleep(0.05)


def said_once(orca, start, words, exact=False):
    """Checks that Orca said `words` (an utterance that holds them, or is them when exact) once
    from the mark `start` until it settles: a move or a change told twice over is heard twice."""
    heard_since(orca, start, words, exact)
    said = orca.utterances()[start:settled(orca)]
    times = sum(1 for utterance in said if says(utterance, words, exact))
    if times != 1:
        raise Unheard(f"Orca said {words!r} {times} times, not once: {said}")


def walk_with_arrows(orca, keys, hear_cell=hear_cell_with_focus):
    """Each move is heard once: the new cell's name and its candidates; an edge says so."""
    row, column = 1, 1
    steps = {"Down": (1, 0), "Up": (-1, 0), "Right": (0, 1), "Left": (0, -1)}
    moves = 0
    start = settled(orca)  # what the arrows made Orca say, not what it still said of the focus
    for key in ARROW_WALK:
        keys.press(key)
        rows, columns = steps[key]
        if 1 <= row + rows <= 6 and 1 <= column + columns <= 6:
            row, column = row + rows, column + columns
            moves += 1
            hear_cell(orca, row, column)
        else:
            orca.hear("Kant")
    said = orca.utterances()[start:settled(orca)]
    for words, times in (("Rute rad", moves), (ALL_OPEN, moves), ("Kant", len(ARROW_WALK) - moves)):
        heard = sum(1 for utterance in said if words in utterance)
        if heard != times:
            raise Unheard(f"in {len(ARROW_WALK)} arrows Orca said {words!r} {heard} times, not"
                          f" {times}: {said}")


def hear_whole_text(orca, arrived):
    """After the key that reached row 2's last cell, holding "32" and all of it selected: Orca
    reads the cell and all its text, once, and never a part of it."""
    start = orca.mark()
    orca.hear(cell(6, 2))
    heard_since(orca, start, "32")
    said = orca.utterances()[start:settled(orca)]
    whole = re.compile(r"(^|\s)32( |\.|$)")  # "32", "32 selected", "... entry 32 selected."
    part = re.compile(r"(^|\s)3( selected|\.?$)")  # "3", "3 selected"
    if sum(1 for words in said if whole.search(words)) != 1 or any(part.search(words)
                                                                    for words in said):
        raise Unheard(f"{arrived}: the cell holding 32 was read as {said}")


def hear_two_digits_whole(orca, keys):
    """From row 1's last cell: "32" typed below it, then the cell reached again by an arrow and by
    Shift+Tab."""
    keys.press("Down")
    orca.hear(cell(6, 2))
    for digit in "32":
        keys.press(digit)
        orca.hear(digit, exact=True)
    keys.press("Down")
    orca.hear(cell(6, 3))
    keys.press("Up")
    hear_whole_text(orca, "Up")
    keys.press("Tab")
    orca.hear(cell(1, 3))
    keys.press("Tab", shift=True)
    hear_whole_text(orca, "Shift+Tab")


def hear_units(orca, keys, expected):
    """Alt+R, Alt+K and Alt+B in turn: each heard as one utterance with exactly its words."""
    for letter, words in zip("rkb", expected):
        keys.press(letter, alt=True)
        said = orca.hear(words.split(":")[0] + ":")
        if not said.endswith(words):
            raise Unheard(f"Alt+{letter.upper()}: Orca said {said!r}, not {words!r}")


def hear_unit_twice(orca, keys, letter, first, second):
    """A unit key pressed twice (Alt+`letter`): the unit's words, then where each digit it misses
    can go, each heard once and whole, as one utterance."""
    for words in (first, second):
        pressed = orca.mark()
        keys.press(letter, alt=True)
        said_once(orca, pressed, words)
        said = orca.hear(words)
        if not said.endswith(words):
            raise Unheard(f"Alt+{letter.upper()}: Orca said {said!r}, not {words!r}")


def hear_row_1_after_step_1(orca, keys):
    """From "Fyll inn sikre", once step 1 has filled row 1's sixth cell after givens 1 to 5: Tab
    round to the first cell and along the row; the filled cell says its step, and its row, column
    and box what they hold now."""
    keys.press("Tab")
    orca.hear(cell(1))
    for column in range(2, 7):
        tabbed = orca.mark()
        keys.press("Tab")
        orca.hear(cell(column))
    said_once(orca, tabbed, "fylt inn i steg 1")
    hear_units(orca, keys, ["Rad 1: 1, 2, 3, 4, 5, 6. Ingen mangler.",
                            "Kolonne 6: 6, tom, tom, tom, tom, tom. Mangler 1, 2, 3, 4, 5.",
                            "Boks 2: 4, 5, 6, tom, tom, tom. Mangler 1, 2, 3."])


def focus_window(orca, keys, focused):
    """Gives the window the focus, as a window manager would, until Orca reads the control that
    has it (`focused`, its name). A program just started may not yet send all it will send once
    its bridge knows what Orca listens to; a message box may not be gone yet."""
    for attempt in range(FOCUS_ATTEMPTS):
        keys.give_focus()
        try:
            orca.hear(focused, timeout=FOCUS_WAIT)
            return
        except Unheard:
            if attempt == FOCUS_ATTEMPTS - 1:
                raise
            keys.take_focus()


def play(start, scenario, passed, title="Sudoku"):
    """Starts Orca on a private desktop, then the program with start(desktop), which returns its
    process, and plays scenario(orca, keys) on its window named `title`. Returns the exit status,
    having said what passed or what Orca did not say."""
    # Orca runs once for each user: another run of these tests on this machine (a second clone,
    # a parallel ctest) waits here for its turn rather than finding Orca taken.
    turn = open(os.path.join(tempfile.gettempdir(), f"sudokuhjelp-orca-{os.getuid()}.lock"), "w")
    fcntl.flock(turn, fcntl.LOCK_EX)
    running = orca_already_running()
    if running:
        print(f"FAIL: Orca already runs for this user (process {', '.join(running)}), and Orca"
              " starts only once for each user: close it, then run this test again",
              file=sys.stderr)
        return 1
    try:
        with PrivateDesktop() as desktop:
            orca = Orca(desktop)
            try:
                orca.started()
                process = start(desktop)
                orca.watch(process)
                keys = Keyboard(desktop.env["DISPLAY"])
                keys.find_window(title, process)
                scenario(orca, keys)
            except Unheard as failure:
                print(f"FAIL: {failure}", file=sys.stderr)
                print(f"--- what Orca said: {orca.utterances()}", file=sys.stderr)
                for what, tail in desktop.logs().items():
                    if what != "orca":
                        print(f"--- what the {what} wrote last:\n{tail}", file=sys.stderr)
                return 1
    except DesktopError as failure:
        print(f"FAIL: no desktop to run Orca on: {failure}", file=sys.stderr)
        return 1
    print(f"PASS: {passed}")
    return 0
