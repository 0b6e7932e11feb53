"""The web page for a reader with low vision: zoomed to 400 %, in a window 320 pixels wide, and
with the reader's own text spacing (line height 1.5, letter spacing 0.12 em, word spacing 0.16 em,
paragraph spacing 2 em), as a user style or a bookmarklet sets it on every element.

Usage: test_web_reflow.py SITE_FOLDER
       test_web_reflow.py --measure SITE_FOLDER   prints the figures of every row, passing or not
"""

import contextlib
import sys
import unittest

import browser
import low_vision
from page import Page

SITE = None
_session = None  # the browser and the server, shared; every case loads the page afresh


def setUpModule():
    global _session
    stack = contextlib.ExitStack()
    address = stack.enter_context(browser.served(SITE))
    driver = stack.enter_context(browser.chromium())
    _session = (stack, driver, address)


def tearDownModule():
    _session[0].close()


def zoomed(percent, width=1280, height=1024):
    """A desktop browser's window zoomed to `percent`: fewer CSS pixels, each larger."""
    return (round(width * 100 / percent), round(height * 100 / percent), percent / 100, False)


# (name, CSS width, CSS height, device pixels to a CSS pixel, touch)
SCREENS = {
    "desktop 1280 x 1024": (1280, 1024, 1, False),
    "zoom 200 %": zoomed(200),
    "zoom 300 %": zoomed(300),
    "zoom 400 %": zoomed(400),
    "window 320 wide": (320, 800, 1, False),
    "window 480 wide": (480, 800, 1, False),
    "window 320 x 480": (320, 480, 1, False),
    "phone 390 x 844": (390, 844, 3, True),
    "phone 320 x 568": (320, 568, 2, True),
    "phone sideways 568 x 320": (568, 320, 2, True),
    "phone sideways 844 x 390": (844, 390, 3, True),
    "tablet 820 x 1180": (820, 1180, 2, True),
}
REFLOW = ["zoom 200 %", "zoom 300 %", "zoom 400 %", "window 320 wide", "window 480 wide",
          "window 320 x 480", "phone 320 x 568", "phone sideways 568 x 320"]
SPACED = ["desktop 1280 x 1024", "zoom 400 %", "window 480 wide", "phone 390 x 844",
          "phone sideways 844 x 390", "tablet 820 x 1180"]


class LowVision(unittest.TestCase):
    def setUp(self):
        self.page = Page(_session[1], _session[2])
        self.addCleanup(browser.stop_emulating, self.page.driver)

    def load(self, screen):
        width, height, scale, touch = SCREENS[screen]
        browser.emulate(self.page.driver, width, height, scale, touch)
        self.page.load()

    def test_no_sideways_scrolling_and_every_part_inside_the_page(self):
        for screen in REFLOW:
            with self.subTest(screen):
                self.load(screen)
                outside, sideways, small = low_vision.past_the_edge(self.page)
                self.assertEqual(outside, [], "past an edge")
                self.assertLessEqual(sideways, 0, "scrolls sideways")
                self.assertEqual(small, [], "targets under 24 x 24 pixels")

    def test_with_the_readers_text_spacing_no_text_is_clipped_or_overlaps_another(self):
        for screen in SPACED:
            with self.subTest(screen):
                self.load(screen)
                clipped, overlaps = low_vision.spaced_texts(self.page)
                self.assertEqual(clipped, [], "clipped")
                self.assertEqual(overlaps, [], "overlapping")


def measure():
    """The figures of every screen: parts past an edge, sideways scrolling, texts clipped and
    overlapping with the reader's spacing."""
    case = LowVision()
    case.page = Page(_session[1], _session[2])
    for screen in SCREENS:
        case.load(screen)
        outside, sideways, small = low_vision.past_the_edge(case.page)
        clipped, overlaps = low_vision.spaced_texts(case.page)
        print("%-26s past an edge %2d, sideways %3d px, small targets %2d; spaced: clipped %2d,"
              " overlapping %2d" % (screen, len(outside), sideways, len(small), len(clipped),
                                    len(overlaps)))
        for name, items in (("  past", outside), ("  clipped", clipped), ("  overlap", overlaps)):
            if items:
                print(name, items)
    browser.stop_emulating(_session[1])


def main():
    global SITE
    arguments = sys.argv[1:]
    measuring = arguments[:1] == ["--measure"]
    if measuring:
        arguments = arguments[1:]
    if len(arguments) != 1:
        sys.exit(__doc__)
    SITE = arguments[0]
    if measuring:
        setUpModule()
        try:
            measure()
        finally:
            tearDownModule()
        return
    program = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() and program.result.testsRun else 1)


if __name__ == "__main__":
    main()
