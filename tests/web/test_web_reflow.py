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

# Every part of the window that shows (the digit pad's keys too): its box in the page, and what
# the page is wide beside a classic scroll bar.
_READ_PARTS = """
const root = document.documentElement;
const parts = [...document.getElementById('Muligheter').children,
               ...document.querySelectorAll('.PadKey')];
const shown = [];
for (const element of parts) {
  const r = element.getBoundingClientRect();
  if (r.width === 0 || r.height === 0 || getComputedStyle(element).clipPath !== 'none') continue;
  shown.push({id: element.id, left: r.left + scrollX, right: r.right + scrollX,
              width: r.width, height: r.height,
              target: element.matches('input, button')});
}
return {page_width: root.clientWidth, scroll_width: root.scrollWidth, parts: shown};
"""

# WCAG 1.4.12's spacing on every element, and its paragraph spacing after every paragraph,
# through the CSSOM (the page's Content-Security-Policy keeps out a style element), as the usual
# bookmarklet sets it; done once the page has drawn itself anew.
_SPACE_TEXT = """
const done = arguments[arguments.length - 1];
for (const element of document.querySelectorAll('*')) {
  const style = element.style;
  style.setProperty('line-height', '1.5', 'important');
  style.setProperty('letter-spacing', '0.12em', 'important');
  style.setProperty('word-spacing', '0.16em', 'important');
  if (element.matches('p')) style.setProperty('margin-bottom', '2em', 'important');
}
requestAnimationFrame(() => requestAnimationFrame(done));
"""

# Every text shown: which element clips it (its text reaches past a side where the element clips
# what it holds), and the boxes of its lines, to tell texts that overlap.
_READ_TEXTS = """
const within = arguments[0] ? document.getElementById(arguments[0]) : document.body;
const texts = [];
for (const element of within.querySelectorAll('*')) {
  const style = getComputedStyle(element);
  if (style.display === 'none' || style.visibility === 'hidden' || style.clipPath !== 'none')
    continue;
  if (element.closest('dialog') && !element.closest('dialog').open) continue;
  let boxes = [];
  if (element.matches('input')) {
    if (!element.value) continue;
    const r = element.getBoundingClientRect();
    boxes = [[r.left, r.top, r.right, r.bottom]];
  } else {
    for (const node of element.childNodes) {
      if (node.nodeType !== Node.TEXT_NODE || !node.data.trim()) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      for (const r of range.getClientRects())
        if (r.width > 0) boxes.push([r.left, r.top, r.right, r.bottom]);
    }
    if (!boxes.length) continue;
  }
  const clips = (overflow) => overflow !== 'visible';
  const clipped = (clips(style.overflowX) && element.scrollWidth > element.clientWidth) ||
                  (clips(style.overflowY) && element.scrollHeight > element.clientHeight);
  texts.push({id: element.id || element.tagName, clipped: clipped, boxes: boxes});
}
// What is drawn over a text: the picture, the panel's lines, the swatches.
const covers = [...within.querySelectorAll('.Image, .Line, .Shape.Legend')].map((element) => {
  const r = element.getBoundingClientRect();
  return {id: element.id, boxes: [[r.left, r.top, r.right, r.bottom]]};
});
return {texts: texts, covers: covers, page_width: document.documentElement.clientWidth};
"""


def meet(first, second):
    """Whether two of the elements' lists of boxes cover each other somewhere."""
    return any(min(a[2], b[2]) - max(a[0], b[0]) > 0.5 and min(a[3], b[3]) - max(a[1], b[1]) > 0.5
               for a in first["boxes"] for b in second["boxes"])


def overlapping(seen):
    """The pairs of texts, by their elements' ids, with lines that cover each other, and the
    texts that a line, a swatch or the picture is drawn over."""
    texts = seen["texts"]
    pairs = [(first["id"], second["id"]) for i, first in enumerate(texts)
             for second in texts[i + 1:] if meet(first, second)]
    return pairs + [(text["id"], cover["id"]) for text in texts for cover in seen["covers"]
                    if meet(text, cover)]


def past_the_page(seen):
    """The texts with a line past the page's left or right edge."""
    return [text["id"] for text in seen["texts"]
            if any(box[0] < 0 or box[2] > seen["page_width"] for box in text["boxes"])]


class LowVision(unittest.TestCase):
    def setUp(self):
        self.page = Page(_session[1], _session[2])
        self.addCleanup(browser.stop_emulating, self.page.driver)

    def load(self, screen):
        width, height, scale, touch = SCREENS[screen]
        browser.emulate(self.page.driver, width, height, scale, touch)
        self.page.load()

    def past_the_edge(self):
        """The parts that reach past the page's left or right edge, and how far the page
        scrolls sideways."""
        seen = self.page.read(_READ_PARTS)
        width = seen["page_width"]
        outside = [p["id"] for p in seen["parts"] if p["left"] < 0 or p["right"] > width]
        small = [p["id"] for p in seen["parts"]
                 if p["target"] and (p["width"] < 24 or p["height"] < 24)]
        return outside, seen["scroll_width"] - width, small

    def spaced_texts(self):
        """With the reader's spacing: the clipped texts (or past the page's edge) and the
        overlapping ones, in the window and then in its message box."""
        self.page.driver.execute_async_script(_SPACE_TEXT)
        window = self.page.driver.execute_script(_READ_TEXTS, "Muligheter")
        self.page.click("Fyll_inn_knappen")  # an empty board: the message box tells why not
        message = self.page.driver.execute_script(_READ_TEXTS, "Melding")
        clipped = [t["id"] for t in window["texts"] + message["texts"] if t["clipped"]]
        return (clipped + past_the_page(window) + past_the_page(message),
                overlapping(window) + overlapping(message))

    def test_no_sideways_scrolling_and_every_part_inside_the_page(self):
        for screen in REFLOW:
            with self.subTest(screen):
                self.load(screen)
                outside, sideways, small = self.past_the_edge()
                self.assertEqual(outside, [], "past an edge")
                self.assertLessEqual(sideways, 0, "scrolls sideways")
                self.assertEqual(small, [], "targets under 24 x 24 pixels")

    def test_with_the_readers_text_spacing_no_text_is_clipped_or_overlaps_another(self):
        for screen in SPACED:
            with self.subTest(screen):
                self.load(screen)
                clipped, overlaps = self.spaced_texts()
                self.assertEqual(clipped, [], "clipped")
                self.assertEqual(overlaps, [], "overlapping")


def measure():
    """The figures of every screen: parts past an edge, sideways scrolling, texts clipped and
    overlapping with the reader's spacing."""
    case = LowVision()
    case.page = Page(_session[1], _session[2])
    for screen in SCREENS:
        case.load(screen)
        outside, sideways, small = case.past_the_edge()
        clipped, overlaps = case.spaced_texts()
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
