"""The page in the three browser engines, Chromium's, Firefox's and WebKit, as one table of cases
with the engine as a column: the shared scenario table with its message, the layout at desktop
and at compact sizes, the colour schemes, the words a screen reader gets, what the tab keeps
through a reload (the scenario table again with reloads in it; a new tab; "Puss ut"; steady
typing up to a tab lost while it shows), and for a reader with low vision the narrowest window and
the reader's own text spacing. Where a case is one of test_web_window.py's or
test_web_reflow.py's, the engine runs that same case (through Tab, and low_vision.py). One browser
of each engine and scheme serves all its cases (engines.py).
Firefox and WebKit run windowed on a virtual screen of the test's own, with an accessibility bus
where their words are read over AT-SPI.

Usage: test_web_engines.py SITE_FOLDER SCENARIOS_COMMAND...
SCENARIOS_COMMAND prints the shared scenario table as JSON.
"""

import json
import os
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # nothing of a test run lands in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "atspi"))

import browser  # noqa: E402
import engines  # noqa: E402
import low_vision  # noqa: E402
import test_web_window as window  # noqa: E402
from page import MESSAGE_TEXT, MESSAGE_TITLE, READ_BOARD, Keys, Page, is_bold, rgb  # noqa: E402
from private_desktop import PrivateDesktop  # noqa: E402
from test_web_window import GEOMETRY, check_colours, numbered, places  # noqa: E402

SITE = None
SCENARIOS = []
_sessions = None
_stack = []


def setUpModule():
    global _sessions
    desktop = PrivateDesktop()
    desktop.__enter__()
    _stack.append(desktop.close)
    served = browser.served(SITE)
    address = served.__enter__()
    _stack.append(lambda: served.__exit__(None, None, None))
    from screen_reader import ScreenReader  # once the desktop's buses are there

    reader = ScreenReader()
    _stack.append(reader.close)
    _sessions = engines.Sessions(address, reader)
    _stack.append(_sessions.close)


def tearDownModule():
    while _stack:
        _stack.pop()()


# What each engine cannot be asked, and why: a case that needs it is skipped there, saying so.
CANNOT = {
    ("webkit", "forced colours"): "WebKitGTK has no forced colours of its own",
}


def session(test, engine, scheme="light"):
    reason = CANNOT.get((engine, scheme))
    if reason:
        test.skipTest(reason)
    return _sessions.get(engine, scheme)


# The cases: each a function of (test, session of one engine); every one runs in each engine.

class Tab(Page):
    """An engine's tab as the window's tests meet it (page.Page), so that their cases run in
    every engine: what a user does, through the engine's session, and what the page shows,
    read by script."""

    def __init__(self, session):
        super().__init__(session, session.address)
        self.session = session

    def load(self):
        self.session.load()

    def reload(self):
        self.session.reload()

    def open_in_new_tab(self):
        self.session.new_tab()
        self.session.go(self.address)
        self.session.execute_async_script(browser.LOADED)

    def close_tab(self):
        self.session.close_tab()

    def type(self, i, text):
        self.session.type("Text1_%d" % i, text)

    def click(self, element_id):
        self.session.click(element_id)

    def read(self, script):
        return self.session.execute_script(script)

    def press(self, *keys):
        self.session.press(*keys)

    def press_with(self, modifier, key):
        self.session.press_with(modifier, key)

    def screenshot(self):
        return self.session.screenshot()

    def announced(self):
        """What the page's live region says now (the words each engine hands on are the
        "words" case's)."""
        return {"text": self.read("return document.querySelector('[aria-live]').textContent")}


def play(test, page, scenario, after_action=None):
    """One scenario of the shared table, typed with real keys and clicked; the message, where a
    step finds nothing, met and closed; after_action(index, actions), if given, after each."""
    page.load()
    for index, action in enumerate(scenario["actions"]):
        play_action(test, page, action)
        if after_action:
            after_action(index, scenario["actions"])
    window.check_scenario_end(test, page, scenario)


def play_action(test, page, action):
    """One action of a scenario of the shared table."""
    what = action["do"]
    if what == "type":
        page.type("Text1_%d" % action["cell"], action["text"])
    elif what == "erase":
        page.execute_script("document.getElementById(arguments[0]).focus()",
                            "Text1_%d" % action["cell"])
        length = page.execute_script("return document.activeElement.value.length")
        page.press(Keys.END, *[Keys.BACKSPACE] * length)
    elif what == "clear":
        page.click("Puss_ut_knappen")
    else:
        page.click("Fyll_inn_knappen")
        message = message_of(page)
        if what == "fill":
            test.assertFalse(message["open"], "a step that filled cells showed the message")
            return
        test.assertTrue(message["open"], "a step that found nothing showed no message")
        test.assertEqual((message["title"], message["text"]), (MESSAGE_TITLE, MESSAGE_TEXT))
        page.click("Melding_OK")
        test.assertFalse(message_of(page)["open"])


def message_of(page):
    return page.execute_script("""
        const dialog = document.getElementById('Melding');
        return {open: dialog.open, title: document.getElementById('Melding_tittel').textContent,
                text: document.getElementById('Melding_tekst').textContent};""")


def scenarios(test, engine):
    if engine == "chromium":
        test.skipTest("test_web_window.py's Scenarios runs this same case in Chromium")
    page = session(test, engine)
    test.assertTrue(SCENARIOS)
    for scenario in SCENARIOS:
        with test.subTest(scenario=scenario["name"]):
            play(test, page, scenario)


def scenarios_with_reloads(test, engine):
    """The shared table again, the page loaded again in its tab now and then (a plain reload:
    the tab's session storage lives through it); each time it shows and says what it did, and
    the scenario goes on from there."""
    if engine == "chromium":
        test.skipTest("test_web_window.py's ScenariosWithReloads runs this same case in Chromium")
    page = session(test, engine)
    tab = Tab(page)
    for scenario in SCENARIOS:
        with test.subTest(scenario=scenario["name"]):
            play(test, page, scenario,
                 lambda index, actions: window.reload_after(test, tab, index, actions))


def kept_case(case):
    """A case of test_web_window's (of what the tab keeps, say), in the engine's tab."""
    def run(test, engine):
        tab = Tab(session(test, engine))
        tab.load()
        case(test, tab)
    return run


def heard_after_a_reload(test, engine):
    """A reload, the next fill in step 3's colour, and a reload again: the filled cell is read
    as filled in step 3 by the screen reader (over AT-SPI in Firefox and WebKit)."""
    page = session(test, engine)
    tab = Tab(page)
    tab.load()
    window.a_reload_and_the_next_fill_takes_step_3s_colour(test, tab)
    page.reload()
    want = {"name": cell_name(8, "fylt inn i steg 3"), "description": ""}
    test.assertEqual(heard_words(page, "Text1_8", want), want)


def run_elsewhere_in_chromium(case, where):
    """A case of test_web_window's in Firefox and WebKit; its `where` runs it in Chromium."""
    def run(test, engine):
        if engine == "chromium":
            test.skipTest("test_web_window.py's %s runs this same case in Chromium" % where)
        kept_case(case)(test, engine)
    return run


# Desktop screens, where the window shows as laid out; the smallest of them and a step under.
DESKTOP_SIZES = [(1024, 768), (800, 800), (1024, 600)]
COMPACT_SIZES = [(799, 800), (1024, 599), (390, 844)]
# MiniBrowser's window is no narrower than its tool bar, 447 pixels: WebKit's narrowest page.
NARROWEST = {"webkit": 450}


def desktop_layout(test, engine):
    page = session(test, engine)
    for width, height in DESKTOP_SIZES:
        with test.subTest(screen="%d x %d" % (width, height)):
            page.set_size(width, height)
            page.load()
            test.assertEqual(page.execute_script("return [innerWidth, innerHeight]"),
                             [width, height])
            for group, ids, expected in GEOMETRY:
                test.assertEqual(places(page, ids), expected, group)
    page.set_size(1024, 768)


# What a compact layout shows a user with a fine pointer, in one round trip.
_READ_COMPACT = """
const controls = {};
for (const element of [...document.getElementById('Muligheter').children,
                       ...document.querySelectorAll('.PadKey')]) {
  const r = element.getBoundingClientRect();
  controls[element.id] = [r.left, r.top, r.right, r.bottom];
}
return {controls: controls, scroll_width: document.documentElement.scrollWidth,
        size: [innerWidth, innerHeight],
        modes: [...document.querySelectorAll('.Text1')].map((c) => c.inputMode)};
"""


def compact_layout(test, engine):
    """Narrower or lower than a desktop, by the window's size with a fine pointer (WebKitGTK has
    no touch emulation): cells a thumb takes, the pad, nothing past a side, the digit keyboard's
    mode; and the pad writes into the cell."""
    page = session(test, engine)
    try:
        for width, height in COMPACT_SIZES:
            width = max(width, NARROWEST.get(engine, 0))
            with test.subTest(screen="%d x %d" % (width, height)):
                page.set_size(width, height)
                page.load()
                seen = page.execute_script(_READ_COMPACT)
                test.assertEqual(seen["size"], [width, height])
                controls = seen["controls"]
                test.assertLessEqual(seen["scroll_width"], width, "scrolls sideways")
                test.assertEqual([n for n, r in controls.items() if r[2] > r[0] and (
                    r[0] < 0 or r[2] > width)], [], "past a side")
                small = [n for n in numbered("Text1", 36) + ["Fyll_inn_knappen", "Sifer_1"]
                         if controls[n][2] - controls[n][0] < 44
                         or controls[n][3] - controls[n][1] < 44]
                test.assertEqual(small, [])
                test.assertEqual(set(seen["modes"]), {"numeric"})
                page.click("Text1_7")
                page.click("Sifer_2")
                test.assertEqual(page.execute_script(
                    "return [document.activeElement.id, document.activeElement.value,"
                    " document.getElementById('Mulighter_7').textContent]"),
                    ["Text1_7", "2", "2"])
    finally:
        page.set_size(1024, 768)


def reflow(test, engine):
    """A window as narrow as the engine's gets (320 pixels; MiniBrowser's 450): no sideways
    scrolling, and every part inside the page's width."""
    page = session(test, engine)
    width = NARROWEST.get(engine, 320)
    try:
        page.set_size(width, 800)
        page.load()
        test.assertEqual(page.execute_script("return innerWidth"), width)
        outside, sideways, small = low_vision.past_the_edge(page)
        test.assertEqual(outside, [], "past an edge")
        test.assertLessEqual(sideways, 0, "scrolls sideways")
        test.assertEqual(small, [], "targets under 24 x 24 pixels")
    finally:
        page.set_size(1024, 768)


def text_spacing(test, engine):
    """The reader's own text spacing on every element, at a desktop size: no text clipped, none
    over another, in the window and in its message box."""
    page = session(test, engine)
    page.load()
    clipped, overlaps = low_vision.spaced_texts(page)
    test.assertEqual(clipped, [], "clipped")
    test.assertEqual(overlaps, [], "overlapping")
    page.click("Melding_OK")


def play_six_steps(page):
    scenario = next(s for s in SCENARIOS if s["name"].startswith("steps from the sixth"))
    for action in scenario["actions"]:
        if action["do"] == "type":
            page.type("Text1_%d" % action["cell"], action["text"])
    for _ in range(6):
        page.click("Fyll_inn_knappen")
    page.execute_script("document.activeElement.blur()")


def scheme_case(scheme):
    def case(test, engine):
        """The page opened in the scheme, six steps played: every text, line, shading and swatch
        readable on its pixels, steps and singles told apart, and not the light face."""
        page = session(test, engine, scheme)
        if scheme != "light":  # no case after this one asks for it
            test.addCleanup(_sessions.release, engine, scheme)
        page.load()
        play_six_steps(page)
        check_colours(test, page, "%s in %s" % (scheme, engine))
        face = page.execute_script(
            "return getComputedStyle(document.getElementById('Muligheter')).backgroundColor")
        test.assertNotEqual(face, "rgb(239, 239, 239)")
    return case


# The words a screen reader gets, as the user acts: (what the user does, [(element, name,
# description)]). Chromium gives them through its DevTools protocol, Firefox and WebKit over
# AT-SPI; in each the same.
def cell_name(index, words=""):
    place = "Rute rad %d, kolonne %d" % (index // 6 + 1, index % 6 + 1)
    return place + (", " + words if words else "")


WORDS = [
    ("the page opens", [], [
        ("Text1_0", cell_name(0, "muligheter 1, 2, 3, 4, 5, 6"), ""),
        ("Text1_35", cell_name(35, "muligheter 1, 2, 3, 4, 5, 6"), ""),
        ("Mulighter_9", "123456", "Muligheter rad 2, kolonne 4"),
        ("Muligheter", "Piltastene flytter mellom rutene. Alt+R leser raden, Alt+K kolonnen og "
                       "Alt+B boksen, to ganger: hvor hvert manglende siffer kan stå. Alt+H sier "
                       "hvorfor ruten har sine muligheter.", ""),
        ("Fyll_inn_knappen", "Fyll inn sikre", ""),
        ("Puss_ut_knappen", "Puss ut", "")]),
    ("1 to 4 typed in row 1", [("type", 0, "1"), ("type", 1, "2"), ("type", 2, "3"),
                               ("type", 3, "4")], [
        ("Text1_0", cell_name(0), ""),
        ("Text1_4", cell_name(4, "muligheter 5, 6"), ""),
        ("Mulighter_4", "56", "Muligheter rad 1, kolonne 5")]),
    ("5 typed: one cell sure", [("type", 4, "5")], [
        ("Text1_5", cell_name(5, "sikker: 6"), ""),
        ("Mulighter_5", "6", "Muligheter rad 1, kolonne 6, sikker")]),
    ("a fill step", [("click", "Fyll_inn_knappen")], [
        ("Text1_5", cell_name(5, "fylt inn i steg 1"), ""),
        ("Mulighter_5", "6", "Muligheter rad 1, kolonne 6")]),
    ("a step that finds nothing: the message", [("click", "Fyll_inn_knappen")], [
        ("Melding", MESSAGE_TITLE, MESSAGE_TEXT)]),
    ("the message closed, the board cleared", [("click", "Melding_OK"),
                                               ("click", "Puss_ut_knappen")], [
        ("Text1_5", cell_name(5, "muligheter 1, 2, 3, 4, 5, 6"), ""),
        ("Mulighter_5", "123456", "Muligheter rad 1, kolonne 6")]),
]

WORDS_WAIT = 10  # seconds for the accessibility tree to follow a change; it takes a moment


def heard_words(page, element_id, want):
    """The element's words once they are `want`, or as they are after WORDS_WAIT: a browser
    tells the accessibility bus of a change a moment after it."""
    deadline = time.monotonic() + WORDS_WAIT
    while True:
        heard = page.words(element_id)
        if heard == want or time.monotonic() > deadline:
            return heard
        time.sleep(0.05)


def words(test, engine):
    page = session(test, engine)
    page.load()
    for step, actions, expected in WORDS:
        for action in actions:
            if action[0] == "type":
                page.type("Text1_%d" % action[1], action[2])
            else:
                page.click(action[1])
        for element_id, name, description in expected:
            with test.subTest(step=step, element=element_id):
                want = {"name": name, "description": description}
                test.assertEqual(heard_words(page, element_id, want), want)


# The table: each case by name, run in every engine.
CASES = [
    ("the shared scenarios, with the message", scenarios),
    ("the layout at desktop sizes", desktop_layout),
    ("the compact layout, by the window's size", compact_layout),
    ("dark", scheme_case("dark")),
    ("forced colours", scheme_case("forced colours")),
    ("the words a screen reader gets", words),
    ("the shared scenarios, with reloads in the tab", scenarios_with_reloads),
    ("a reload, step 3's colour next, and its words heard", heard_after_a_reload),
    ("a new tab starts empty", kept_case(window.a_new_tab_starts_empty)),
    ("Puss ut then a reload gives an empty board",
     kept_case(window.puss_ut_then_a_reload_is_empty)),
    ("steady typing kept up to a reload",
     run_elsewhere_in_chromium(window.steady_typing_up_to_a_reload, "KeptInTheTab")),
    ("no sideways scrolling in the narrowest window", reflow),
    ("the reader's text spacing", text_spacing),
    ("why a cell has its candidates, said and shown",
     run_elsewhere_in_chromium(window.why_asked_and_closed, "Why")),
    ("a row key twice: where its digits can go, said and shown",
     run_elsewhere_in_chromium(window.row_key_twice, "Why")),
]


class Engines(unittest.TestCase):
    def assert_fresh(self, page):
        window.assert_fresh(self, page)


def _add_cases():
    for number, (name, case) in enumerate(CASES):
        for engine in engines.ENGINES:
            def test(self, case=case, engine=engine):
                case(self, engine)
            slug = name.replace(" ", "_").replace(",", "").replace("'", "")
            # Sorted by engine, then by the table's order: each browser's cases in one run.
            test.__name__ = "test_%s_%d_%s" % (engine, number, slug)
            test.__doc__ = "%s, in %s" % (name, engine)
            setattr(Engines, test.__name__, test)


_add_cases()


def main():
    global SITE, SCENARIOS
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SITE = sys.argv[1]
    SCENARIOS = json.loads(subprocess.run(sys.argv[2:], check=True, capture_output=True,
                                          text=True).stdout)
    program = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() and program.result.testsRun else 1)


if __name__ == "__main__":
    main()
