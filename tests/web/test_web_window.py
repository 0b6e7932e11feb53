"""The web page in headless Chromium, driven through WebDriver as a user drives it.

Usage: test_web_window.py SITE_FOLDER SCENARIOS_COMMAND...
SCENARIOS_COMMAND prints the shared scenario table as JSON.
"""

import base64
import contextlib
import json
import os
import re
import subprocess
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.support.ui import WebDriverWait

import browser
import colour_measure
import desktop_shots
from page import (MESSAGE_TEXT, MESSAGE_TITLE, READ_BOARD, Keys, Page, PadPage, PhonePage, is_bold,
                  rgb)

SITE = None
SCENARIOS = []
_session = None  # the browser and the server, shared; every test loads the page afresh


def setUpModule():
    global _session
    stack = contextlib.ExitStack()
    address = stack.enter_context(browser.served(SITE))
    driver = stack.enter_context(browser.chromium())
    _session = (stack, driver, address)


def tearDownModule():
    _session[0].close()


class PageTest(unittest.TestCase):
    def setUp(self):
        self.page = Page(_session[1], _session[2])
        self.page.load()


def numbered(stem, count):
    return ["%s_%d" % (stem, i) for i in range(count)]


# Pixel positions, written out as the window's description gives them.
def cell_rects():
    return [(46 + 26 * c, 60 + 26 * r, 25, 25) for r in range(6) for c in range(6)]


def label_rects():
    left = [48, 94, 138, 182, 226, 272]
    top = [292, 327, 362, 396, 431, 466]
    return [(left[c], top[r] + (1 if r == 3 and c >= 3 else 0), 41, 19)
            for r in range(6) for c in range(6)]


GEOMETRY = [
    ("cells", numbered("Text1", 36), cell_rects()),
    ("dark square", ["Shape1"], [(44, 58, 159, 159)]),
    ("candidate labels, row 3's right half one lower", numbered("Mulighter", 36), label_rects()),
    ("swatches", numbered("Fargekode", 6),
     [(336, 61 + 27 * k, 33, 17) for k in range(6)]),
    ("legend captions, the fourth one further down", numbered("Label1", 6),
     [(244, 58, 93, 21), (244, 85, 93, 21), (244, 112, 93, 21),
      (244, 140, 93, 21), (244, 167, 93, 21), (244, 194, 93, 21)]),
    ("buttons, Puss ut two pixels shorter", ["Fyll_inn_knappen", "Puss_ut_knappen"],
     [(44, 236, 127, 29), (190, 236, 127, 27)]),
    ("title and picture", ["Label2", "Image1"], [(46, 16, 351, 33), (382, 20, 369, 483)]),
    # A line covers both its end points: Line1 reaches two pixels past the panel's right edge.
    ("ruling lines",
     ["Line6", "Line2", "Line5", "Line7", "Line1", "Line4", "Line3",
      "Line8", "Line9", "Line10", "Line11", "Line12", "Line13", "Line14"],
     [(44, 278, 273, 1), (44, 313, 273, 1), (44, 347, 273, 1), (44, 382, 273, 1),
      (44, 417, 275, 1), (44, 451, 273, 1), (44, 486, 273, 1),
      (44, 278, 1, 209), (92, 278, 1, 209), (136, 278, 1, 209), (180, 278, 1, 209),
      (224, 278, 1, 209), (270, 278, 1, 209), (316, 278, 1, 209)]),
]


def places(page, ids):
    """Where each element stands in the window, (left, top, width, height); None if missing.
    page: anything that runs scripts as WebDriver does (a Page, an engines.Session)."""
    found = page.execute_script("""
        const origin = document.getElementById('Muligheter').getBoundingClientRect();
        return arguments[0].map((id) => {
          const element = document.getElementById(id);
          if (!element) return null;
          const r = element.getBoundingClientRect();
          return [r.left - origin.left, r.top - origin.top, r.width, r.height];
        });""", ids)
    return [tuple(r) if r else None for r in found]


class Layout(PageTest):
    def test_every_control_stands_where_the_layout_puts_it(self):
        for group, ids, expected in GEOMETRY:
            with self.subTest(group):
                self.assertEqual(places(self.page, ids), expected)

    def test_from_800_pixels_across_and_600_down_the_window_is_as_laid_out(self):
        driver = self.page.driver
        self.addCleanup(browser.stop_emulating, driver)
        for width, height, as_laid_out in [(800, 800, True), (799, 800, False),
                                           (1024, 600, True), (1024, 599, False)]:
            with self.subTest(screen="%d x %d" % (width, height)):
                browser.emulate(driver, width, height, 1, phone=False)
                self.page.load()
                if as_laid_out:
                    for group, ids, expected in GEOMETRY:
                        self.assertEqual(places(self.page, ids), expected, group)
                else:  # a compact layout: cells a thumb takes, and the pad
                    cell, pad = places(self.page, ["Text1_0", "Sifre"])
                    self.assertGreaterEqual(cell[2:], (44, 44))
                    self.assertGreater(pad[2], 0)

    def test_a_desktop_screen_shows_the_page_pixel_for_pixel_as_kept(self):
        driver = self.page.driver
        self.addCleanup(browser.stop_emulating, driver)
        for width, height in desktop_shots.SCREENS:
            with self.subTest(screen="%d x %d" % (width, height)):
                with open(desktop_shots.kept_picture(width, height), "rb") as f:
                    kept = f.read()
                shot = desktop_shots.shot(driver, self.page.address, width, height)
                self.assertEqual(desktop_shots.differing_pixels(driver, shot, kept), 0)

    def test_the_window_starts_at_the_page_corner(self):
        origin = self.page.driver.execute_script(
            "const r = document.getElementById('Muligheter').getBoundingClientRect();"
            "return [r.left, r.top];")
        self.assertEqual(origin, [0, 0])

    def test_fonts_are_the_named_faces_or_their_twins(self):
        arial = {"Arial", "Liberation Sans", "Arimo"}
        ms_sans_serif = {"MS Sans Serif", "Microsoft Sans Serif"} | arial
        rows = [
            ("cell", "Text1_17", arial, "21px"),
            ("title", "Label2", arial, "25px"),
            ("legend caption", "Label1_4", {"Times New Roman", "Liberation Serif", "Tinos"},
             "17px"),
            ("button", "Puss_ut_knappen", ms_sans_serif, "16px"),
            ("candidate label", "Mulighter_0", ms_sans_serif, "11px"),
        ]
        self.page.type(17, "4")  # an empty cell draws no text, so uses no font
        for name, element_id, faces, size in rows:
            with self.subTest(name):
                families = set(self.page.fonts_drawn(element_id))
                self.assertTrue(families and families <= faces, families)
                style = self.page.driver.execute_script(
                    "const s = getComputedStyle(document.getElementById(arguments[0]));"
                    "return [s.fontSize, s.fontWeight, s.fontStyle];", element_id)
                self.assertEqual(style, [size, "400", "normal"])

    def test_colours_and_borders_are_the_system_colours(self):
        driver = self.page.driver
        system = driver.execute_script("""
            const probe = document.createElement('div');
            document.body.appendChild(probe);
            const colour = (value) => { probe.style.color = value; return getComputedStyle(probe).color; };
            const out = {face: colour('ButtonFace'), text: colour('ButtonText'),
                         window: colour('Canvas'), window_text: colour('CanvasText')};
            probe.remove();
            return out;""")
        styles = driver.execute_script("""
            const out = {};
            for (const id of arguments[0]) {
              const s = getComputedStyle(document.getElementById(id));
              out[id] = {background: s.backgroundColor, colour: s.color,
                         border: s.borderTopWidth + ' ' + s.borderTopStyle + ' ' + s.borderTopColor};
            }
            out.page = getComputedStyle(document.getElementById('Muligheter')).backgroundColor;
            return out;""", ["Text1_0", "Text1_3", "Text1_12", "Text1_21", "Text1_35",
                             "Mulighter_0", "Label1_0", "Label2", "Shape1", "Fargekode_5",
                             "Line1", "Line14"])
        self.assertEqual(styles["page"], system["face"])
        for unshaded in ("Text1_0", "Text1_21"):
            self.assertEqual(styles[unshaded]["background"], system["window"])
            self.assertEqual(styles[unshaded]["colour"], system["window_text"])
            self.assertEqual(styles[unshaded]["border"].split()[0], "0px")
        for shaded in ("Text1_3", "Text1_12", "Text1_35"):  # boxes 2, 3 and 6
            self.assertNotIn(styles[shaded]["background"],
                             (system["window"], system["face"], system["text"]))
            self.assertEqual(styles[shaded]["background"], styles["Text1_3"]["background"])
        self.assertEqual(styles["Mulighter_0"]["background"], system["face"])
        self.assertEqual(styles["Mulighter_0"]["colour"], system["text"])
        for transparent in ("Label1_0", "Label2"):
            self.assertEqual(styles[transparent]["background"], "rgba(0, 0, 0, 0)")
            self.assertEqual(styles[transparent]["colour"], system["text"])
        self.assertEqual(styles["Shape1"]["background"], "rgb(64, 64, 64)")
        self.assertEqual(styles["Fargekode_5"]["background"], "rgb(170, 0, 170)")
        for outlined in ("Shape1", "Fargekode_5"):
            self.assertEqual(styles[outlined]["border"], "1px solid " + system["window_text"])
        for line in ("Line1", "Line14"):
            self.assertEqual(styles[line]["background"], system["window_text"])

    def test_the_legend_shows_the_step_colours(self):
        colours = self.page.driver.execute_script(
            "return [0, 1, 2, 3, 4, 5].map((k) => "
            "getComputedStyle(document.getElementById('Fargekode_' + k)).backgroundColor);")
        self.assertEqual(colours, [rgb(c) for c in [(0, 255, 0), (0, 0, 255), (255, 0, 0),
                                                     (170, 170, 0), (0, 170, 170), (170, 0, 170)]])

    def test_what_is_painted(self):
        """The picture's white lets the window show through; the dark square shows between
        cells; a shaded cell is painted darker than a plain one."""
        self.page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            document.getElementById('Image1').decode().then(() => requestAnimationFrame(done));""")
        shot = self.page.driver.execute_cdp_cmd(
            "Page.captureScreenshot", {"format": "png", "clip": {
                "x": 0, "y": 0, "width": 760, "height": 510, "scale": 1}})["data"]
        colour_at = self.page.driver.execute_async_script("""
            const [data, points, done] = arguments;
            // Decoded from its bytes: the page's policy refuses images from a data: address.
            const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
            createImageBitmap(new Blob([bytes], {type: 'image/png'})).then((image) => {
              const canvas = document.createElement('canvas');
              canvas.width = image.width;
              canvas.height = image.height;
              const context = canvas.getContext('2d');
              context.drawImage(image, 0, 0);
              done(points.map(([x, y]) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3))));
            });""",
            # The picture's top-left corner is white paper; then the gap between cells 0 and 1,
            # cells 0 and 2, and cell 3.
            shot, [[384, 22], [10, 10], [71, 70], [50, 70], [110, 70], [136, 70]])
        picture_corner, background, gap, plain, plain_too, shaded = colour_at
        self.assertEqual(picture_corner, background)
        self.assertEqual(gap, [64, 64, 64])
        self.assertEqual(plain, plain_too)
        self.assertLess(sum(shaded), sum(plain))


class ColourSchemes(PageTest):
    """The page with the system set to dark, and with forced colours (high contrast), measured
    on its pixels: every text, line, shading and swatch readable, steps and singles told apart."""

    def play_six_steps(self):
        scenario = next(s for s in SCENARIOS if s["name"].startswith("steps from the sixth"))
        for action in scenario["actions"]:
            if action["do"] == "type":
                self.page.type(action["cell"], action["text"])
        for _ in range(6):
            self.page.click("Fyll_inn_knappen")
        self.page.driver.execute_script("document.activeElement.blur()")

    def emulate(self, features):
        self.page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})

    def shot(self):
        return self.page.screenshot()

    def check(self, name):
        check_colours(self, self.page, name)

    def test_dark_and_forced_colours_stay_readable_and_the_light_look_comes_back(self):
        self.addCleanup(self.emulate, [])
        self.play_six_steps()
        light = self.shot()
        for name, features in [
                ("dark", [{"name": "prefers-color-scheme", "value": "dark"}]),
                ("forced colours", [{"name": "forced-colors", "value": "active"}]),
                ("forced colours, dark", [{"name": "forced-colors", "value": "active"},
                                          {"name": "prefers-color-scheme", "value": "dark"}])]:
            with self.subTest(name):
                self.emulate(features)
                self.check(name)
        self.emulate([])
        self.assertEqual(desktop_shots.differing_pixels(
            self.page.driver, base64.b64decode(self.shot()), base64.b64decode(light)), 0)

    def test_a_page_opened_dark_is_dark(self):
        self.addCleanup(self.emulate, [])
        self.emulate([{"name": "prefers-color-scheme", "value": "dark"}])
        self.page.load()
        self.play_six_steps()
        self.check("opened dark")
        face = self.page.read("return getComputedStyle(document.getElementById('Muligheter'))"
                              ".backgroundColor")
        self.assertNotEqual(face, "rgb(239, 239, 239)")


def colour_figures(page):
    """What a user reads off the page's pixels: the worst contrasts and colour differences of
    text, lines, shading, swatches and steps. page: a Page or an engines.Session."""
    driver = page
    boxes = driver.execute_script("""
        const box = (id) => { const r = document.getElementById(id).getBoundingClientRect();
                              return [r.x, r.y, r.width, r.height].map(Math.round); };
        const ids = [...document.querySelectorAll('#Muligheter > *')].map((e) => e.id);
        const boxes = Object.fromEntries(ids.filter((id) => id).map((id) => [id, box(id)]));
        boxes.shaded = [...document.querySelectorAll('#Muligheter > .Shaded')].map((e) => e.id);
        return boxes;""")
    board = page.execute_script(READ_BOARD)
    shot = page.screenshot()
    texts = ["Label2"] + ["Label1_%d" % k for k in range(6)]
    texts += ["Text1_%d" % i for i in range(36) if board["cells"][i]["text"]]
    texts += ["Mulighter_%d" % i for i in range(36) if board["labels"][i]["caption"]]
    inset = lambda b, m: [b[0] + m, b[1] + m, b[2] - 2 * m, b[3] - 2 * m]
    buttons = ["Fyll_inn_knappen", "Puss_ut_knappen"]
    plain_boxes = [boxes[i] for i in texts] + [inset(boxes[b], 4) for b in buttons]
    # The gaps between cells 2 | 3 (a plain box beside a shaded one) and rows 0 | 1; a
    # panel line; a swatch's middle; the window beside the picture.
    x3, y0 = boxes["Text1_3"][0] - 1, boxes["Text1_3"][1] + 10
    points = [[x3, y0, 1, 1], [boxes["Text1_0"][0] + 10, boxes["Text1_6"][1] - 1, 1, 1],
              inset(boxes["Line2"], 0)[:2] + [1, 1]]
    points += [[b[0] + b[2] // 2, b[1] + b[3] // 2, 1, 1]
               for b in (boxes["Fargekode_%d" % k] for k in range(6))]
    points.append([boxes["Shape1"][0] - 4, boxes["Shape1"][1] + 4, 1, 1])
    seen = colour_measure.colours_in(page, shot, plain_boxes + points)
    inks = dict(zip(texts + buttons, (colour_measure.ink(c) for c in seen)))
    gap, row_gap, line, *rest = [c[0] for c in seen[len(plain_boxes):]]
    swatches, face = rest[:6], rest[6]
    plain, shaded = inks["Text1_0"][0], None
    for i in range(36):
        if board["cells"][i]["text"] and "Text1_%d" % i in boxes["shaded"]:
            shaded = inks["Text1_%d" % i][0]
            break
    steps = {}
    for i in range(36):
        colour = board["cells"][i]["colour"]
        if board["cells"][i]["colour_set"] and colour not in steps:
            steps[colour] = inks["Text1_%d" % i][1]
    singles = [inks["Mulighter_%d" % i][1] for i in range(36)
               if not board["cells"][i]["text"] and len(board["labels"][i]["caption"]) == 1]
    others = [inks["Mulighter_%d" % i][1] for i in range(36)
              if not board["cells"][i]["text"] and len(board["labels"][i]["caption"]) > 1]
    contrast = colour_measure.contrast
    figures = {
        "worst text": min(v[2] for v in inks.values()),
        "line": min(contrast(gap, plain), contrast(gap, shaded), contrast(row_gap, plain),
                    contrast(line, face)),
        "shading": contrast(plain, shaded),
        "worst swatch": min(contrast(s, face) for s in swatches),
        "closest digits": min(colour_measure.delta_e(a, b) for n, a in
                              enumerate([inks["Text1_0"][1]] + list(steps.values()))
                              for b in ([inks["Text1_0"][1]] + list(steps.values()))[n + 1:]),
        "single beside other": min(colour_measure.delta_e(s, o)
                                   for s in singles for o in others),
        "swatch beside its digits": max(min(colour_measure.delta_e(s, d)
                                            for d in steps.values()) for s in swatches),
    }
    weak = {t: round(v[2], 2) for t, v in inks.items() if v[2] < 4.5}
    return figures, weak, len(steps), len(singles)


def check_colours(self, page, name):
    """Fails unless every text, line, shading and swatch is readable and the steps and the
    singles are told apart."""
    figures, weak, steps, singles = colour_figures(page)
    print("%s: %s" % (name, {k: round(v, 2) for k, v in figures.items()}), file=sys.stderr)
    self.assertEqual((steps, bool(singles)), (6, True))
    self.assertEqual(weak, {})
    self.assertGreaterEqual(figures["line"], 3)
    self.assertGreaterEqual(figures["shading"], 1.3)
    self.assertGreaterEqual(figures["worst swatch"], 3)
    self.assertGreaterEqual(figures["closest digits"], colour_measure.TOLD_APART)
    self.assertGreaterEqual(figures["single beside other"], colour_measure.TOLD_APART)
    self.assertLessEqual(figures["swatch beside its digits"], 3)


class Window(PageTest):
    def test_title_icon_and_first_focus(self):
        driver = self.page.driver
        self.assertEqual(driver.title, "Sudoku")
        self.assertEqual(self.page.focus(), "Text1_0")
        icon = driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const link = document.querySelector('link[rel=icon]');
            const image = new Image();
            image.onload = () => {
              const canvas = document.createElement('canvas');
              canvas.width = canvas.height = 32;
              const context = canvas.getContext('2d');
              context.drawImage(image, 0, 0);
              const at = (x, y) => context.getImageData(x, y, 1, 1).data[0];
              done([image.width, image.height, at(8, 5), at(4, 8), at(12, 31)]);
            };
            image.onerror = () => done(null);
            image.src = link.href;""")
        # 32 x 32; a vertical line, the short second row under y = 7, and the open bottom edge.
        self.assertEqual(icon, [32, 32, 0, 0, 255])

    def test_tab_goes_through_cells_then_buttons_and_round(self):
        check_tab_order(self, self.page)

    def test_tab_round_to_the_first_cell_selects_its_text(self):
        self.page.type(0, "12")
        self.page.driver.execute_script("document.getElementById('Fyll_inn_knappen').focus()")
        self.page.press(Keys.TAB)
        selected = self.page.driver.execute_script(
            "const cell = document.activeElement;"
            "return [cell.id, cell.selectionStart, cell.selectionEnd];")
        self.assertEqual(selected, ["Text1_0", 0, 2])

    def test_everything_comes_from_this_site(self):
        entries = self.page.driver.execute_script(
            "return performance.getEntriesByType('resource').map((e) => e.name);")
        origin = self.page.address
        self.assertTrue(all(name.startswith(origin) for name in entries), entries)
        names = {name[len(origin):] for name in entries}
        # The window's own, and maybe the icons and the manifest the browser looks at.
        self.assertLessEqual({"picture.webp", "sudokuhjelp.js", "sudokuhjelp.wasm"}, names)
        self.assertLessEqual(names, set(os.listdir(SITE)))


def check_tab_order(test, page):
    """Tab from cell 0 through the cells, "Puss ut", "Fyll inn sikre" and round; Shift+Tab back."""
    order = numbered("Text1", 36) + ["Puss_ut_knappen", "Fyll_inn_knappen", "Text1_0"]
    seen = ["Text1_0"]
    for _ in order[1:]:
        page.press(Keys.TAB)
        seen.append(page.focus())
    test.assertEqual(seen, order)
    back = []
    for _ in range(3):
        page.press_shifted(Keys.TAB)
        back.append(page.focus())
    test.assertEqual(back, ["Fyll_inn_knappen", "Puss_ut_knappen", "Text1_35"])


def check_scenario_end(test, page, scenario):
    """The labels and cells as a scenario of the shared table leaves them, in any engine."""
    board = page.execute_script(READ_BOARD)
    for want in scenario["labels"]:
        label = board["labels"][want["label"]]
        where = "label %d" % want["label"]
        test.assertEqual(label["caption"], want["caption"], where)
        test.assertEqual(is_bold(label["weight"]), want["bold"], where)
        if want["colour"] is None:
            test.assertFalse(label["colour_set"], where + " was given a colour")
        else:
            test.assertEqual(label["colour"], rgb(want["colour"]), where)
    for want in scenario["cells"]:
        cell = board["cells"][want["cell"]]
        where = "cell %d" % want["cell"]
        test.assertEqual(cell["text"], want["text"], where)
        if want["colour"] is None:
            test.assertFalse(cell["colour_set"], where + " was given a colour")
        else:
            test.assertEqual(cell["colour"], rgb(want["colour"]), where)


class Scenarios(PageTest):
    """The scenario table every front-end shares, typed with real keys and clicked."""

    def run_action(self, action):
        what = action["do"]
        if what == "type":
            self.page.type(action["cell"], action["text"])
        elif what == "erase":
            self.page.erase(action["cell"])
        elif what == "clear":
            self.page.click("Puss_ut_knappen")
        else:
            self.page.click("Fyll_inn_knappen")
            message = self.page.message()
            if what == "fill":
                self.assertFalse(message["open"], "a step that filled cells showed the message")
                return
            self.assertTrue(message["open"], "a step that found nothing showed no message")
            self.assertEqual((message["title"], message["text"]), (MESSAGE_TITLE, MESSAGE_TEXT))
            self.page.close_message()
            self.assertFalse(self.page.message()["open"])

    def test_scenarios(self):
        self.assertTrue(SCENARIOS)
        for number, scenario in enumerate(SCENARIOS):
            with self.subTest(scenario["name"]):
                self.before_scenario(number)
                self.page.load()
                for index, action in enumerate(scenario["actions"]):
                    self.run_action(action)
                    self.after_action(index, scenario["actions"])
                check_scenario_end(self, self.page, scenario)
                self.after_scenario()

    def before_scenario(self, number):
        pass

    def after_action(self, index, actions):
        pass

    def after_scenario(self):
        pass


class ScenariosWithReloads(Scenarios):
    """The shared scenario table again, the page loaded again in its tab after each click, each
    erasure, every third key typed and the last action: each time the board comes back as it
    was shown, and the scenario goes on from there."""

    def after_action(self, index, actions):
        reload_after(self, self.page, index, actions)


def reload_after(test, page, index, actions):
    """After a click, an erasure, every third key typed and the last action of a scenario: the
    page loaded again in its tab, and all it showed and said back as it was."""
    if actions[index]["do"] == "type" and index % 3 != 2 and index != len(actions) - 1:
        return
    before = page.shown()
    page.reload()
    after = page.shown()
    # A cell keeps the focus; after a click, the page starts in the first cell.
    if not before["focus"].startswith("Text1_"):
        before["focus"] = "Text1_0"
    for part in before:
        test.assertEqual(after[part], before[part], "%s after action %d" % (part, index))
    test.assertEqual(page.announced()["text"], "")


# Givens whose sure cells run out over four steps; step 3 fills cells 8, 12, 15, 24, 25, 30, 34.
CASCADE = [(1, "2"), (4, "5"), (5, "6"), (6, "4"), (11, "3"), (14, "1"), (18, "5"), (19, "6"),
           (21, "2"), (22, "3"), (23, "1"), (26, "2"), (27, "6"), (28, "4")]
STEP_3_RED = rgb((255, 0, 0))


def type_puzzle_and_fill_twice(page):
    for cell, digit in CASCADE:
        page.type(cell, digit)
    page.click("Fyll_inn_knappen")
    page.click("Fyll_inn_knappen")
    page.type(8, "")  # the focus back in a cell


# Stops the page from writing to the tab's store from now on, as when its process is killed: it
# keeps nothing as it is hidden or left, whichever engine runs it.
NO_KEEPING_ON_THE_WAY_OUT = """
Storage.prototype.setItem = Storage.prototype.removeItem = function () {};"""

# Notes from now on the times of each edit of a cell and of each write to the tab's store.
LOG_WRITES = """
window.edits = [];
window.writes = [];
addEventListener('input', () => edits.push(performance.now()), {capture: true});
const set = Storage.prototype.setItem;
Storage.prototype.setItem = function (...args) {
  writes.push(performance.now());
  return set.apply(this, args);
};"""


def put_long_text(page, cell, character, count):
    """`count` times `character` in a cell, as the browser reports a paste: made in the page,
    so that a megabyte does not cross the driver's wire."""
    page.read("""
        const cell = document.getElementById('Text1_%d');
        cell.value = %s.repeat(%d);
        cell.dispatchEvent(new InputEvent('input', {inputType: 'insertFromPaste'}));""" % (
        cell, json.dumps(character), count))


def assert_fresh(test, page):
    """The page as it first loads: every cell empty, every label plain, the first cell focused."""
    board = page.board()
    test.assertEqual([c["text"] for c in board["cells"]], [""] * 36)
    test.assertEqual([(label["caption"], is_bold(label["weight"]), label["colour_set"])
                      for label in board["labels"]], [("123456", False, False)] * 36)
    test.assertEqual(page.focus(), "Text1_0")


def a_new_tab_starts_empty(test, page):
    type_puzzle_and_fill_twice(page)
    page.open_in_new_tab()
    try:
        test.assert_fresh(page)
    finally:
        page.close_tab()
    before = page.shown()
    page.reload()  # the first tab still has its own
    test.assertEqual(page.shown(), before)


def a_reload_and_the_next_fill_takes_step_3s_colour(test, page):
    type_puzzle_and_fill_twice(page)
    before = page.shown()
    page.reload()
    test.assertEqual(page.shown(), before)
    test.assertEqual(before["focus"], "Text1_8")
    page.click("Fyll_inn_knappen")
    board = page.board()
    for cell in (8, 12, 15, 24, 25, 30, 34):
        test.assertEqual(board["cells"][cell]["colour"], STEP_3_RED, "cell %d" % cell)
    test.assertEqual(page.announced()["text"], "Steg 3: 7 ruter fylt inn")


def puss_ut_then_a_reload_is_empty(test, page):
    type_puzzle_and_fill_twice(page)
    page.type(35, "Oslo")
    page.click("Puss_ut_knappen")
    page.type(8, "")
    test.assertNotIn("Oslo", page.kept())
    before = page.shown()
    page.reload()
    test.assertEqual(page.shown(), before)
    test.assertEqual([c["text"] for c in page.board()["cells"]], [""] * 36)
    page.type(0, "1")
    test.assertEqual(page.board()["labels"][0]["caption"], "1")


def back_and_forward(test, page):
    type_puzzle_and_fill_twice(page)
    before = page.shown()
    page.driver.get(page.address + "manifest.webmanifest")
    page.driver.back()
    browser.wait_until_loaded(page.driver)
    test.assertEqual(page.shown(), before)
    page.driver.back()  # to the page before this one, then forward to it
    page.driver.forward()
    browser.wait_until_loaded(page.driver)
    test.assertEqual(page.shown(), before)


def frozen_and_resumed(test, page):
    # A tab that was frozen draws no frames in headless Chromium even once resumed: this one is
    # frozen in a tab of its own, so that the tests after it still see the page drawn.
    first = page.driver.current_window_handle
    page.driver.switch_to.new_window("tab")
    try:
        page.load()
        frozen_and_resumed_in_its_tab(test, page)
    finally:
        page.driver.close()
        page.driver.switch_to.window(first)
        page.driver.execute_cdp_cmd("Page.bringToFront", {})


def frozen_and_resumed_in_its_tab(test, page):
    type_puzzle_and_fill_twice(page)
    page.type(8, "x")
    before = page.shown()
    for state in ("frozen", "active"):
        page.driver.execute_cdp_cmd("Page.setWebLifecycleState", {"state": state})
    test.assertEqual(page.shown(), before)
    page.type(8, "y")
    test.assertEqual(page.board()["labels"][8]["caption"], "xy")
    before = page.shown()
    page.reload()
    test.assertEqual(page.shown(), before)


def lost_while_it_shows_after_typing_pauses(test, page):
    """A megabyte in a cell: a burst of keys writes it far fewer times than there are keys, not
    at each key; a pause keeps the board, which comes back even when the page is lost without a
    chance to keep it as it goes."""
    put_long_text(page, 20, "1", 1000000)
    page.type(0, "")
    page.read(LOG_WRITES)
    keys = "3" * 20
    page.cell(0).send_keys(keys)
    test.assertEqual(page.board()["labels"][0]["caption"], keys)
    # Until the page has kept the board after the last key.
    page.driver.set_script_timeout(60)  # a second or so; only a hung page waits this long
    page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        (function wait() {
          if (writes.length && writes.at(-1) > edits.at(-1)) done(); else setTimeout(wait, 50);
        })();""")
    test.assertEqual(page.read("return edits.length"), len(keys))
    test.assertLess(page.read("return writes.length"), len(keys))
    before = page.shown()
    page.read(NO_KEEPING_ON_THE_WAY_OUT)
    page.reload()
    test.assertEqual(page.shown(), before)


def steady_typing_up_to_a_reload(test, page):
    """Typing that never pauses for the second the page waits for, a key every half second for
    four seconds: the board is kept while the typing goes on, though not at each key, and a tab
    lost while it shows comes back with what was typed up to the last time it was kept."""
    keys = "12345612"
    page.type(0, "")
    page.read(LOG_WRITES)
    for key in keys:
        page.type(0, key)
        time.sleep(0.5)
    log = page.read("return {edits: edits, writes: writes}")
    page.read(NO_KEEPING_ON_THE_WAY_OUT)
    page.reload()
    edits, writes = log["edits"], log["writes"]
    test.assertEqual(len(edits), len(keys))
    test.assertTrue(writes and writes[0] < edits[-1], "nothing kept while the typing went on")
    test.assertLess(len(writes), len(keys))
    kept = page.board()["cells"][0]["text"]
    test.assertTrue(keys.startswith(kept), kept)
    # At least what the last write noted held, and whatever was written after it.
    test.assertGreaterEqual(len(kept), sum(edit < writes[-1] for edit in edits))


def a_full_store_keeps_nothing(test, page):
    page.type(0, "1")
    page.click("Fyll_inn_knappen")  # kept at once
    page.close_message()
    test.assertIsNotNone(page.kept())
    for cell in range(30, 36):
        put_long_text(page, cell, str(cell % 6 + 1), 1000000)
    page.click("Fyll_inn_knappen")
    if page.message()["open"]:
        page.close_message()
    test.assertIsNone(page.kept(), "the older copy stayed")
    page.type(1, "2")  # the page goes on
    test.assertEqual(page.board()["labels"][1]["caption"], "2")
    page.reload()
    test.assert_fresh(page)


_kept_puzzle = []


def damaged(change):
    """What the page keeps of a typed puzzle, changed by `change`, in the store as the page
    loads again."""
    def case(test, page):
        if not _kept_puzzle:
            type_puzzle_and_fill_twice(page)
            page.type(17, "<img src=x onerror=window.hurt=1>")
            page.click("Fyll_inn_knappen")  # kept at once
            _kept_puzzle.append(page.kept())
        page.read("sessionStorage.setItem('sudokuhjelp-board', %s)" % json.dumps(
            change(_kept_puzzle[0])))
        page.read(NO_KEEPING_ON_THE_WAY_OUT)
        page.reload()
        test.assert_fresh(page)
        page.type(0, "3")
        board = page.board()
        test.assertEqual((board["labels"][0]["caption"], is_bold(board["labels"][0]["weight"])),
                         ("3", True))
        test.assertEqual(board["labels"][6]["caption"], "12456")
    return case


def markup_comes_back_as_text(test, page):
    markup = "<img src=x onerror=window.hurt=1>"
    page.type(17, markup)
    page.reload()
    board = page.board()
    test.assertEqual((board["cells"][17]["text"], board["labels"][17]["caption"]),
                     (markup, markup))
    test.assertEqual(board["labels"][17]["elements_inside"], 0)
    test.assertIsNone(page.read("return window.hurt"))


KEPT_CASES = [
    ("a new tab starts empty", a_new_tab_starts_empty),
    ("a reload, and the next fill takes step 3's colour",
     a_reload_and_the_next_fill_takes_step_3s_colour),
    ("Puss ut, then a reload: empty", puss_ut_then_a_reload_is_empty),
    ("back and forward", back_and_forward),
    ("frozen and resumed", frozen_and_resumed),
    ("lost while it shows, after typing in a megabyte cell pauses",
     lost_while_it_shows_after_typing_pauses),
    ("lost while it shows, amid steady typing", steady_typing_up_to_a_reload),
    ("a full store keeps nothing and drops the older copy", a_full_store_keeps_nothing),
    ("markup typed comes back as text", markup_comes_back_as_text),
    ("damaged: empty", damaged(lambda kept: "")),
    ("damaged: cut short", damaged(lambda kept: kept[:len(kept) // 2])),
    ("damaged: not written by the page", damaged(lambda kept: '{"board": [1, 2, 3]}')),
    ("damaged: another version", damaged(lambda kept: kept.replace("board 1\n", "board 2\n", 1))),
    ("damaged: huge", damaged(lambda kept: kept[:-4] + "x" * 3000000)),
    ("damaged: a step out of range",
     damaged(lambda kept: re.sub("^step [0-9]+$", "step 99999", kept, count=1, flags=re.M))),
    ("damaged: a text's length out of range",
     damaged(lambda kept: kept.replace("cell - 0 0\n", "cell - 0 99999999999999999999\n", 1))),
]


class KeptInTheTab(PageTest):
    """What the tab keeps of the board, through what a phone and a browser do to a page."""

    def assert_fresh(self, page):
        assert_fresh(self, page)

    def test_kept_cases(self):
        for name, case in KEPT_CASES:
            with self.subTest(name):
                self.page.load()
                case(self, self.page)


class Text(PageTest):
    def test_captions_are_plain_text_whatever_is_typed(self):
        rows = [
            ("markup", "<b>1</b>&amp;<img src=x onerror=alert(1)>"),
            ("letters beyond ASCII", "Ærø"),
            ("a character beyond the BMP", "\U0001F600"),
            ("spaces", "  4 "),
        ]
        for cell, (name, text) in enumerate(rows):
            with self.subTest(name):
                self.page.type(cell, text)
                board = self.page.board()
                self.assertEqual(board["cells"][cell]["text"], text)
                label = board["labels"][cell]
                self.assertEqual((label["caption"], label["elements_inside"]), (text, 0))
                self.assertTrue(is_bold(label["weight"]))
                self.assertEqual(label["colour"], "rgb(0, 0, 0)")

    def test_a_cell_keeps_the_first_line_of_what_is_pasted(self):
        self.page.allow_clipboard()
        for name, text, held in [("line feed", "2\n5", "2"),
                                 ("carriage return and line feed", "x2\r\n5\r\n", "x2"),
                                 ("starting with a break", "\n5", "")]:
            with self.subTest(name):
                self.page.load()
                self.page.type(0, "3")  # pasted over
                self.page.paste(0, text)
                board = self.page.board()
                self.assertEqual(board["cells"][0]["text"], held)
                self.assertEqual(board["labels"][0]["caption"], held or "123456")
                self.assertEqual("5" in board["labels"][1]["caption"], "5" not in held)

    def test_an_unpaired_surrogate_reaches_the_window_as_a_replacement_character(self):
        # As an edit puts it in: one input event with the whole text.
        rows = [("before a digit", [0xD800, 0x31], "\ufffd1"),
                ("after a digit", [0x32, 0xDC00], "2\ufffd"),
                ("a low one before a high one", [0xDC00, 0xD800, 0x33], "\ufffd\ufffd3")]
        for cell, (name, units, shown) in enumerate(rows):
            with self.subTest(name):
                self.page.click("Text1_%d" % cell)
                self.page.driver.execute_script(
                    "document.execCommand('insertText', false,"
                    " String.fromCharCode(...arguments[0]))", units)
                # The cell itself holds the surrogate, which WebDriver cannot carry back.
                captions = self.page.driver.execute_script(
                    "return [arguments[0], 5].map((i) =>"
                    " document.getElementById('Mulighter_' + i).textContent);", cell)
                self.assertEqual(captions[0], shown)
                self.assertNotIn(shown.strip("\ufffd"), captions[1], "the digit counts in its row")

    def test_while_an_input_method_composes_the_cell_waits_for_the_commit(self):
        driver = self.page.driver
        self.page.click("Text1_0")
        driver.execute_cdp_cmd("Input.imeSetComposition",
                               {"text": "5", "selectionStart": 1, "selectionEnd": 1})
        board = self.page.board()
        self.assertEqual(board["cells"][0]["text"], "5")  # shown as it is composed
        self.assertEqual(board["labels"][0]["caption"], "123456")
        self.assertEqual(board["labels"][1]["caption"], "123456")
        driver.execute_cdp_cmd("Input.insertText", {"text": "5"})  # commits it
        board = self.page.board()
        self.assertEqual(board["cells"][0]["text"], "5")
        self.assertEqual(board["labels"][0]["caption"], "5")
        self.assertEqual(board["labels"][1]["caption"], "12346")

    def test_a_long_paste(self):
        self.page.allow_clipboard()
        self.page.paste(20, "1" * 100000)
        board = self.page.board()
        self.assertEqual(board["labels"][20]["caption"], "1" * 100000)
        self.assertEqual(board["labels"][18]["caption"], "23456")


# A candidate label is read as plain text: no role of its own (it was "note", read as
# "kommentar" before every label).
LABEL_ROLE = "generic"


class Message(PageTest):
    """The fill step's message: a modal alert dialog, closed by OK, Enter or Escape."""

    def open_message(self):
        self.page.load()
        for i, digit in enumerate("12345"):
            self.page.type(i, digit)
        self.page.type(5, "x")  # the last sure cell taken: nothing left to fill in
        self.page.click("Fyll_inn_knappen")
        self.assertTrue(self.page.message()["open"])

    def test_it_is_an_alert_dialog_named_by_its_title(self):
        self.open_message()
        seen = self.page.accessibility("Melding")
        # Its text is read as its description, once: not also as the alert's content.
        self.assertEqual(seen, {"role": "alertdialog", "name": MESSAGE_TITLE,
                                "description": MESSAGE_TEXT})
        for hidden in ("Melding_tittel", "Melding_tekst"):
            self.assertEqual(self.page.accessibility(hidden)["role"], "none", hidden)
        self.assertEqual(self.page.message()["text"], MESSAGE_TEXT)
        # The dialog takes the focus as it opens, for a screen reader to read it (the Orca test
        # hears that), then gives it to OK.
        WebDriverWait(self.page.driver, 30).until(lambda _: self.page.focus() == "Melding_OK")
        buttons = self.page.driver.execute_script(
            "return Array.from(document.querySelectorAll('#Melding button'), (b) => b.textContent);")
        self.assertEqual(buttons, ["OK"])

    def test_closes_by_ok_enter_or_escape(self):
        def enter_after_clicking_the_text():  # the focus leaves the OK button
            self.page.click("Melding_tekst")
            self.page.press(Keys.ENTER)

        for name, close in [("OK", self.page.close_message),
                            ("Enter", lambda: self.page.press(Keys.ENTER)),
                            ("Enter, the focus off the button", enter_after_clicking_the_text),
                            ("Escape", lambda: self.page.press(Keys.ESCAPE))]:
            with self.subTest(name):
                self.open_message()
                close()
                self.assertFalse(self.page.message()["open"])
                self.page.type(35, "6")  # the window takes input again
                self.assertEqual(self.page.board()["labels"][35]["caption"], "6")

    def test_the_window_takes_no_input_while_it_is_open(self):
        self.open_message()
        before = self.page.board()
        self.page.click_at("Text1_20")
        self.page.press("6")
        self.page.click_at("Puss_ut_knappen")
        self.assertTrue(self.page.message()["open"])
        after = self.page.board()
        self.assertEqual(after["cells"], before["cells"])
        self.assertEqual(after["labels"], before["labels"])


class GridKeys(PageTest):
    """The arrows through the grid and Alt+R, Alt+K, Alt+B, as the keys reach the page."""

    def test_arrows_move_and_select_and_stop_at_the_edge(self):
        self.page.type(6, "3")
        self.page.click("Text1_0")
        self.page.watch_announcements()
        self.page.press(Keys.ARROW_DOWN)
        self.assertEqual(self.page.focus(), "Text1_6")
        self.assertEqual(self.page.selection(), [0, 1, "3"])  # typing replaces it
        # Orca reads only the text of a cell an arrow reaches: the page says where it is.
        self.assertEqual(self.page.new_announcements(), ["Rute rad 2, kolonne 1"])
        self.page.press(Keys.ARROW_LEFT)
        self.assertEqual(self.page.focus(), "Text1_6")
        self.assertEqual(self.page.new_announcements(), ["Kant"])
        self.page.press("4")
        self.assertEqual(self.page.selection(), [1, 1, "4"])
        self.page.press(Keys.ARROW_LEFT)  # the caret moves in the text first
        self.assertEqual((self.page.focus(), self.page.selection()), ("Text1_6", [0, 0, "4"]))
        self.page.press(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        self.assertEqual(self.page.focus(), "Text1_7")
        self.page.press_shifted(Keys.ARROW_LEFT)  # Shift keeps its own meaning
        self.assertEqual(self.page.focus(), "Text1_7")
        self.page.press(Keys.ARROW_UP)
        self.assertEqual(self.page.focus(), "Text1_1")
        self.assertEqual(self.page.new_announcements(),
                         ["Rute rad 2, kolonne 2, muligheter 1, 2, 3, 5, 6",
                          "Rute rad 1, kolonne 2, muligheter 1, 2, 3, 5, 6"])

    def test_a_unit_in_one_key_types_nothing(self):
        for i, digit in [(6, "3"), (8, "5"), (11, "2"), (9, "12")]:
            self.page.type(i, digit)
        self.page.click("Text1_9")
        self.page.watch_announcements()
        for letter in "rkb":
            ActionChains(self.page.driver).key_down(Keys.ALT).send_keys(letter).key_up(
                Keys.ALT).perform()
        self.assertEqual(self.page.board()["cells"][9]["text"], "12")
        self.assertEqual(self.page.new_announcements(), [
            "Rad 2: 3, tom, 5, 1 2, tom, 2. Mangler 4, 6.",
            "Kolonne 4: tom, 1 2, tom, tom, tom, tom. Mangler 3, 4, 5, 6.",
            "Boks 2: tom, tom, tom, 1 2, tom, 2. Mangler 3, 4, 5, 6."])

    def test_the_page_names_its_keys(self):
        name = self.page.accessibility("Muligheter")["name"]
        for key in ("Piltastene", "Alt+R", "Alt+K", "Alt+B", "Alt+H"):
            self.assertIn(key, name)


# A board where cell 14 (row 3, column 3) has lost 2 and 4 to its row and 3 to its column.
WHY_GIVENS = [(0, "1"), (8, "3"), (13, "4"), (33, "6"), (17, "2")]
WHY_CELL = 14
WHY_WORDS = ("Rute rad 3, kolonne 3: muligheter 1, 5 og 6. 2 og 4 står i raden, i kolonne 2 og "
             "kolonne 6. 3 står i kolonnen, i rad 2.")
WHY_MARKED = ["Text1_8", "Text1_13", "Text1_17"]
MARK = (180, 72, 0)  # the colour function's kWhyMark, drawn as it is in the light scheme

# The bubble as the eye meets it: open or not, its text and box, the viewport, the asked cell's
# and the marked cells' boxes (CSS pixels, rounded), the focus and the asked cell's text.
_READ_BUBBLE = """
const box = (element) => {
  const r = element.getBoundingClientRect();
  return [r.left, r.top, r.right, r.bottom].map(Math.round);
};
const bubble = document.getElementById('Boble');
const marked = [...document.querySelectorAll('.Marked')];
return {open: bubble.matches(':popover-open'), text: bubble.textContent, box: box(bubble),
        view: [document.documentElement.clientWidth, document.documentElement.clientHeight],
        cell: box(document.getElementById(arguments[0])),
        marked: marked.map((e) => e.id), marked_boxes: marked.map(box),
        focus: document.activeElement.id, value: document.getElementById(arguments[0]).value};
"""


def read_bubble(page, cell_id):
    return page.execute_script(_READ_BUBBLE, cell_id)


def assert_bubble_shown(test, seen, words):
    """Open with the words, inside the viewport, in line with the asked cell across or down."""
    test.assertTrue(seen["open"])
    test.assertEqual(seen["text"], words)
    left, top, right, bottom = seen["box"]
    test.assertTrue(0 <= left < right <= seen["view"][0] and 0 <= top < bottom <= seen["view"][1],
                    "outside the viewport: %s" % seen)
    cell = seen["cell"]
    test.assertTrue(top < cell[3] and bottom > cell[1] or left < cell[2] and right > cell[0],
                    "not beside the cell: %s" % seen)


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def asked_in(page, givens):
    """The givens typed and the focus in WHY_CELL, announcements watched from here: the cell's
    id, the board and the page's pixels before a question is asked there."""
    for cell, digit in givens:
        page.type(cell, digit)
    cell_id = "Text1_%d" % WHY_CELL
    # A blinking caret would change pixels of its own; WebKit takes its new colour only as the
    # cell takes the focus.
    page.execute_script("document.getElementById(arguments[0]).style.caretColor = 'transparent'",
                        cell_id)
    page.click(cell_id)
    board = page.board()
    before = page.screenshot()
    page.watch_announcements()
    return cell_id, board, before


def why_asked_and_closed(test, page):
    """Alt+H in an empty cell: the words said once, politely; the bubble beside the cell, inside
    the viewport, clear of the grid's named cells, which are outlined in the mark's colour; the
    text and the focus as they were. Escape, the next key (which still does its job) and a
    click each close it, and then every pixel is as before it opened."""
    cell_id, board, before = asked_in(page, WHY_GIVENS)
    for closer in ("Escape", "Alt+R", "a click in the cell"):
        with test.subTest(closed_by=closer):
            page.press_with(Keys.ALT, "h")
            seen = read_bubble(page, cell_id)
            assert_bubble_shown(test, seen, WHY_WORDS)
            test.assertEqual(seen["marked"], WHY_MARKED)
            test.assertEqual([m for m in seen["marked_boxes"] + [seen["cell"]]
                              if overlaps(m, seen["box"])], [], "the bubble hides a cell")
            test.assertEqual((seen["focus"], seen["value"]), (cell_id, ""))
            test.assertEqual(page.new_announcements(), [WHY_WORDS])
            # Each marked cell's edge is drawn in the mark's colour.
            edges = colour_measure.colours_in(page, page.screenshot(), [
                [left, top, right - left, 2] for left, top, right, _ in seen["marked_boxes"]])
            test.assertEqual([tuple(colours[0]) for colours in edges], [MARK] * len(WHY_MARKED))
            if closer == "Escape":
                page.press(Keys.ESCAPE)
                heard = []
            elif closer == "Alt+R":
                # The row's question in place of this one, and Escape closes that.
                page.press_with(Keys.ALT, "r")
                heard = [ROW_3]
                seen = read_bubble(page, cell_id)
                test.assertEqual((seen["open"], seen["text"], seen["marked"]), (True, ROW_3, []))
                page.press(Keys.ESCAPE)
            else:
                page.click(cell_id)
                heard = []
            seen = read_bubble(page, cell_id)
            test.assertEqual((seen["open"], seen["marked"], seen["focus"]), (False, [], cell_id))
            test.assertEqual(page.new_announcements(), heard)
            test.assertEqual(page.board(), board)
            test.assertEqual(desktop_shots.differing_pixels(
                page, base64.b64decode(page.screenshot()), base64.b64decode(before)), 0)


# Row 3 of the board WHY_GIVENS types, read (Alt+R); with 6 in column 1 and column 5 as well,
# where its digits can go (Alt+R again): the 6 only in the asked cell.
ROW_3 = "Rad 3: tom, 4, tom, tom, tom, 2. Mangler 1, 3, 5, 6."
ROW_3_GIVENS = WHY_GIVENS + [(4, "6"), (24, "6")]
ROW_3_WHERE = ("Rad 3: 1 kan stå i kolonne 3, 4 og 5. 3 kan stå i kolonne 1, 4 og 5. 5 kan stå i "
               "kolonne 1, 3, 4 og 5. 6 kan bare stå i kolonne 3.")
ROW_3_CELLS = ["Text1_%d" % i for i in range(12, 18)]

_READ_EDGES = """
return [...document.querySelectorAll('.EdgeTop, .EdgeBottom')].map((e) => e.id);
"""


def row_key_twice(test, page):
    """Alt+R twice in row 3: the row, then where each digit it misses can go, each heard once
    from the live region and shown in the bubble with the row outlined along its edge and the one
    place of 6 marked; the text and the focus as they were. Escape closes it, and every pixel is
    as before."""
    cell_id, board, before = asked_in(page, ROW_3_GIVENS)
    for words, marked in ((ROW_3, []), (ROW_3_WHERE, [cell_id])):
        page.press_with(Keys.ALT, "r")
        test.assertEqual(page.new_announcements(), [words])
        seen = read_bubble(page, cell_id)
        assert_bubble_shown(test, seen, words)
        test.assertEqual(seen["marked"], marked)
        # The row's edge on its cells; a marked cell is outlined all round instead.
        test.assertEqual(sorted(page.execute_script(_READ_EDGES)),
                         sorted(set(ROW_3_CELLS) - set(marked)))
        test.assertEqual((seen["focus"], seen["value"]), (cell_id, ""))
    # The row's top edge drawn in the mark's colour, over a cell the bubble does not mark.
    left, top, right, _ = read_bubble(page, "Text1_12")["cell"]
    edge = colour_measure.colours_in(page, page.screenshot(), [[left + 4, top, right - left - 8,
                                                                 2]])
    test.assertEqual(tuple(edge[0][0]), MARK)
    page.press(Keys.ESCAPE)
    seen = read_bubble(page, cell_id)
    test.assertEqual((seen["open"], seen["marked"], seen["focus"]), (False, [], cell_id))
    test.assertEqual(page.execute_script(_READ_EDGES), [])
    test.assertEqual(page.new_announcements(), [])
    test.assertEqual(page.board(), board)
    test.assertEqual(desktop_shots.differing_pixels(
        page, base64.b64decode(page.screenshot()), base64.b64decode(before)), 0)


class Why(PageTest):
    """Alt+H, "hvorfor": why a cell has its candidates, said and shown beside it."""

    def test_asked_then_closed_by_escape_the_next_key_or_a_click(self):
        why_asked_and_closed(self, self.page)

    def test_row_key_twice_says_and_shows_where_the_digits_can_go(self):
        row_key_twice(self, self.page)

    def test_typing_tab_and_the_arrows_close_it_and_do_their_own_job(self):
        for cell, digit in WHY_GIVENS:
            self.page.type(cell, digit)
        self.page.click("Text1_14")
        for key, focus, value in [("5", "Text1_14", "5"), (Keys.TAB, "Text1_15", ""),
                                  (Keys.ARROW_DOWN, "Text1_21", "")]:
            with self.subTest(key=key):
                self.page.press_with(Keys.ALT, "h")
                self.assertTrue(read_bubble(self.page, focus)["open"])
                self.page.press(key)
                seen = read_bubble(self.page, focus)
                self.assertEqual((seen["open"], seen["marked"], seen["focus"], seen["value"]),
                                 (False, [], focus, value))

    def test_a_filled_cell_and_another_cell_asked_in_turn(self):
        """A filled cell says where its digit stands again; asking another cell moves the bubble
        and the marks to that cell's."""
        for cell, digit in WHY_GIVENS + [(15, "4")]:
            self.page.type(cell, digit)
        self.page.press_with(Keys.ALT, "h")
        seen = read_bubble(self.page, "Text1_15")
        assert_bubble_shown(self, seen, "Rute rad 3, kolonne 4: 4. 4 står også i raden, i "
                                        "kolonne 2.")
        self.assertEqual(seen["marked"], ["Text1_13"])
        self.page.press(Keys.ARROW_LEFT, Keys.ARROW_LEFT)  # the caret, then the cell to the left
        self.page.press_with(Keys.ALT, "h")
        seen = read_bubble(self.page, "Text1_14")
        assert_bubble_shown(self, seen, WHY_WORDS.replace("kolonne 2 og", "kolonne 2, kolonne 4 og"))
        self.assertEqual(seen["marked"], ["Text1_8", "Text1_13", "Text1_15", "Text1_17"])

    def test_readable_in_every_scheme_and_inside_every_screen(self):
        """Dark and forced colours: the words readable on the bubble, its edge and the marks
        3 : 1 against what they stand on. At 400 % zoom, on a phone and a tablet, upright and
        sideways: the bubble inside the viewport beside the cell, for a cell at each corner."""
        driver = self.page.driver
        self.addCleanup(driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"features": []})
        self.addCleanup(browser.stop_emulating, driver)
        for scheme in ([], [{"name": "prefers-color-scheme", "value": "dark"}],
                       [{"name": "forced-colors", "value": "active"}]):
            with self.subTest(scheme=scheme):
                driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": scheme})
                self.page.load()
                for cell, digit in WHY_GIVENS:
                    self.page.type(cell, digit)
                self.page.click("Text1_14")
                self.page.press_with(Keys.ALT, "h")
                seen = read_bubble(self.page, "Text1_14")
                left, top, right, bottom = seen["box"]
                marked = seen["marked_boxes"][0]
                colours = colour_measure.colours_in(self.page, self.page.screenshot(), [
                    [left + 4, top + 4, right - left - 8, bottom - top - 8],  # the words
                    [left, top + 8, 2, 1], [left + 3, top + 8, 1, 1],  # edge, and inside it
                    [marked[0], marked[1] + 8, 2, 1],  # the mark
                    [marked[0] + 4, marked[1] + 3, 1, 1]])  # the cell beside it
                words, edge, inside, mark, cell = colours
                self.assertGreaterEqual(colour_measure.ink(words)[2], 4.5)
                self.assertGreaterEqual(colour_measure.contrast(edge[0], inside[0]), 3)
                self.assertGreaterEqual(colour_measure.contrast(mark[0], cell[0]), 3)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        # A desktop browser at 400 %, then touch screens: the pad's key asks there.
        for width, height, scale, touch in [(320, 256, 4, False), (390, 844, 3, True),
                                            (844, 390, 3, True), (820, 1180, 2, True),
                                            (1180, 820, 2, True)]:
            browser.emulate(driver, width, height, scale, phone=touch)
            page = (PadPage if touch else Page)(driver, self.page.address)
            page.load()
            for cell in (0, 5, 30, 35):
                with self.subTest(screen="%d x %d" % (width, height), cell=cell):
                    page.click("Text1_%d" % cell)
                    if touch:
                        page.tap("Hvorfor")
                    else:
                        page.press_with(Keys.ALT, "h")
                    seen = read_bubble(page, "Text1_%d" % cell)
                    assert_bubble_shown(self, seen, seen["text"])
                    self.assertTrue(seen["text"].startswith(
                        "Rute rad %d, kolonne %d: " % (cell // 6 + 1, cell % 6 + 1)))


# Set before the page loads: the Popover API gone, as in Safari and every iPhone browser before
# iOS 17 and Firefox before 125, where `:popover-open` is no selector; and every script error kept.
_NO_POPOVERS = """
window.pageErrors = [];
window.addEventListener('error', (event) => pageErrors.push(String(event.message)));
window.addEventListener('unhandledrejection', (event) => pageErrors.push(String(event.reason)));
const consoleError = console.error;
console.error = (...args) => { pageErrors.push(args.join(' ')); consoleError(...args); };
for (const name of ['showPopover', 'hidePopover', 'togglePopover', 'popover'])
  delete HTMLElement.prototype[name];
for (const [kind, name] of [[Element, 'matches'], [Element, 'closest'],
                            [Element, 'querySelector'], [Element, 'querySelectorAll'],
                            [Document, 'querySelector'], [Document, 'querySelectorAll']]) {
  const own = kind.prototype[name];
  kind.prototype[name] = function (selector, ...rest) {
    if (String(selector).includes(':popover-open'))
      throw new DOMException("':popover-open' is not a valid selector", 'SyntaxError');
    return own.call(this, selector, ...rest);
  };
}
"""

# The bubble as the eye meets it, read without the Popover API.
_READ_PLAIN_BUBBLE = """
const bubble = document.getElementById('Boble');
const r = bubble.getBoundingClientRect();
return {shown: getComputedStyle(bubble).display !== 'none' && r.width > 0,
        text: bubble.textContent, box: [r.left, r.top, r.right, r.bottom].map(Math.round),
        marked: [...document.getElementsByClassName('Marked')].map((e) => e.id),
        marked_boxes: [...document.getElementsByClassName('Marked')].map((e) => {
          const m = e.getBoundingClientRect();
          return [m.left, m.top, m.right, m.bottom].map(Math.round);
        }),
        view: [document.documentElement.clientWidth, document.documentElement.clientHeight],
        errors: window.pageErrors};
"""

# A cell's text changed with no key, as a drop, an input method or autofill changes it.
_DROP = """
const cell = document.getElementById(arguments[0]);
cell.value = arguments[1];
cell.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertFromDrop',
                                            data: arguments[1]}));
"""


class QuestionWithoutAKey(PageTest):
    """The question closes on any change of the board, also one with no key; and it works the
    same where the browser has no Popover API."""

    def ask_on_the_why_board(self, page):
        for cell, digit in WHY_GIVENS:
            page.type(cell, digit)
        cell_id = "Text1_%d" % WHY_CELL
        page.execute_script(
            "document.getElementById(arguments[0]).style.caretColor = 'transparent'", cell_id)
        page.click(cell_id)
        return cell_id

    def test_an_input_event_alone_closes_it(self):
        """A drop into a named cell, and into a cell it does not name: the bubble and the marks
        go, and the page looks as the same page where nothing was asked."""
        for dropped_into in ("Text1_13", "Text1_35"):
            with self.subTest(cell=dropped_into):
                self.page.load()
                self.ask_on_the_why_board(self.page)
                self.page.execute_script(_DROP, dropped_into, "5")
                unasked = self.page.screenshot()

                self.page.load()
                cell_id = self.ask_on_the_why_board(self.page)
                self.page.press_with(Keys.ALT, "h")
                self.assertTrue(read_bubble(self.page, cell_id)["open"])
                self.page.execute_script(_DROP, dropped_into, "5")
                seen = read_bubble(self.page, cell_id)
                self.assertEqual((seen["open"], seen["marked"], seen["focus"]),
                                 (False, [], cell_id))
                self.assertEqual(desktop_shots.differing_pixels(
                    self.page, base64.b64decode(self.page.screenshot()),
                    base64.b64decode(unasked)), 0)

    def test_without_the_popover_api(self):
        """Alt+H shows the same bubble as an element of the page, clear of the cells it names;
        Escape closes it, and every pixel is as before; no script error on the way."""
        driver = self.page.driver
        script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": _NO_POPOVERS})["identifier"]
        self.addCleanup(driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        {"identifier": script})
        self.page.load()
        self.assertIsNone(driver.execute_script("return HTMLElement.prototype.showPopover"))
        cell_id = self.ask_on_the_why_board(self.page)
        before = self.page.screenshot()
        self.page.press_with(Keys.ALT, "h")
        seen = self.page.execute_script(_READ_PLAIN_BUBBLE)
        self.assertEqual(seen["errors"], [])
        self.assertTrue(seen["shown"])
        self.assertEqual(seen["text"], WHY_WORDS)
        self.assertEqual(seen["marked"], WHY_MARKED)
        left, top, right, bottom = seen["box"]
        self.assertTrue(0 <= left < right <= seen["view"][0] and
                        0 <= top < bottom <= seen["view"][1], "outside the viewport: %s" % seen)
        self.assertEqual([m for m in seen["marked_boxes"] if overlaps(m, seen["box"])], [])
        self.page.press(Keys.ESCAPE)
        seen = self.page.execute_script(_READ_PLAIN_BUBBLE)
        self.assertEqual((seen["shown"], seen["marked"], seen["errors"]), (False, [], []))
        self.assertEqual(driver.execute_script("return document.activeElement.id"), cell_id)
        self.assertEqual(desktop_shots.differing_pixels(
            self.page, base64.b64decode(self.page.screenshot()), base64.b64decode(before)), 0)
        # A click and a tap's pointer, a key and a move of the focus: still no error.
        self.page.press_with(Keys.ALT, "h")
        self.page.click("Text1_0")
        self.page.press(Keys.TAB)
        seen = self.page.execute_script(_READ_PLAIN_BUBBLE)
        self.assertEqual((seen["shown"], seen["errors"]), (False, []))


class Accessibility(PageTest):
    """What a screen reader gets: a cell's place and what its label shows as its name (Firefox
    tells a changed description late, and Orca then speaks it twice); a label's caption as its name, read as plain text, and its place as its
    description, with "sikker" while it shows one candidate; a filled cell's step while it holds
    the step's digit; and, without moving, what each action changed."""

    def test_cells_and_labels_say_where_they_stand(self):
        for index, row, column in [(0, 1, 1), (9, 2, 4), (35, 6, 6)]:
            with self.subTest(cell=index):
                cell = self.page.accessibility("Text1_%d" % index)
                self.assertEqual(cell, {"role": "textbox", "description": "",
                                        "name": "Rute rad %d, kolonne %d, muligheter 1, 2, 3, 4,"
                                                " 5, 6" % (row, column)})
                label = self.page.accessibility("Mulighter_%d" % index)
                self.assertEqual(label, {"role": LABEL_ROLE, "name": "123456",
                                         "description": "Muligheter rad %d, kolonne %d"
                                                        % (row, column)})

    def test_solving_by_ear(self):
        """The scenario the Orca test plays on the Qt window, read from Chromium's tree."""
        def described(element_id):
            return self.page.accessibility(element_id)["description"]

        def cell_words(index):
            """A cell's name, its place left out: the words that tell what its label shows."""
            place = "Rute rad %d, kolonne %d" % (index // 6 + 1, index % 6 + 1)
            name = self.page.accessibility("Text1_%d" % index)["name"]
            self.assertTrue(name.startswith(place), name)
            return name[len(place):].removeprefix(", ")

        self.assertEqual(self.page.announced(), {"live": "polite", "text": ""})
        for i, digit in enumerate("1234"):
            self.page.type(i, digit)
            self.assertEqual(cell_words(i + 1),
                             "muligheter " + ", ".join("23456"[i:]))
        self.assertEqual(cell_words(0), "")  # the user's digit: its text says it
        self.assertEqual(self.page.announced()["text"], "")  # nothing sure yet
        self.page.type(4, "5")
        self.assertEqual(self.page.announced()["text"], "1 sikker")
        self.assertEqual(cell_words(5), "sikker: 6")
        self.assertEqual(self.page.accessibility("Mulighter_5"),
                         {"role": LABEL_ROLE, "name": "6",
                          "description": "Muligheter rad 1, kolonne 6, sikker"})

        self.page.click("Fyll_inn_knappen")
        self.assertEqual(self.page.announced()["text"], "Steg 1: 1 rute fylt inn")
        self.assertEqual(cell_words(5), "fylt inn i steg 1")
        self.assertEqual(described("Mulighter_5"), "Muligheter rad 1, kolonne 6")
        # Nothing sure: the message, and nothing announced, not even the last step again; the
        # live region comes back from behind the dialog with nothing to say.
        self.page.watch_announcements()
        self.page.click("Fyll_inn_knappen")
        self.assertTrue(self.page.message()["open"])
        self.page.close_message()
        self.assertEqual(self.page.new_announcements(), [])
        self.assertEqual(self.page.announced()["text"], "")

        # The user empties a label's cell that then shows one candidate; "Puss ut" leaves its
        # green and the step's colour, but no words that are no longer true.
        self.page.erase(4)
        self.assertEqual(self.page.announced()["text"], "1 sikker")
        self.page.click("Puss_ut_knappen")
        self.assertEqual(self.page.announced()["text"], "ingen sikre")
        for i in range(36):
            self.assertEqual(cell_words(i), "muligheter 1, 2, 3, 4, 5, 6")
        self.assertEqual(described("Mulighter_4"), "Muligheter rad 1, kolonne 5")

    def test_buttons_are_named_by_their_captions(self):
        self.assertEqual(self.page.accessibility("Fyll_inn_knappen")["name"], "Fyll inn sikre")
        self.assertEqual(self.page.accessibility("Puss_ut_knappen")["name"], "Puss ut")


# The page on a phone, upright and sideways: touch, three device pixels to a CSS pixel, as
# Chromium shows a phone's page.
PHONES = [(390, 844), (360, 740), (844, 390), (740, 360)]
# Every touch screen: the phones, a small phone held sideways, and tablets upright and sideways,
# two device pixels to one; each with the way its parts stand (ARRANGEMENTS).
TOUCH_SCREENS = [(width, height, 3, "pad right" if width > height else "column")
                 for width, height in PHONES] + [
    (667, 375, 3, "pad under"),
    (820, 1180, 2, "pad beside panel"), (1180, 820, 2, "pad under"),
    (800, 1280, 2, "pad beside panel"), (1280, 800, 2, "pad under"),
    (1024, 1366, 2, "pad beside panel"), (1366, 1024, 2, "pad under")]

PAD_KEYS = ["Sifer_%d" % d for d in range(1, 7)] + ["Slett", "Tastatur", "Hvorfor"]

# What a phone's user meets, in one round trip: the viewport, every control's rectangle (the
# pad's keys too), the size of every text drawn.
_READ_PHONE = """
const rect = (element) => {
  const r = element.getBoundingClientRect();
  return {left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX,
          bottom: r.bottom + scrollY, width: r.width, height: r.height};
};
const controls = {};
const window_ = document.getElementById('Muligheter');
for (const element of [...window_.children, ...document.querySelectorAll('.PadKey')])
  controls[element.id] = Object.assign(rect(element), {
    font: element.textContent || element.value ? parseFloat(getComputedStyle(element).fontSize)
                                               : null});
return {width: innerWidth, zoom: visualViewport.scale,
        view: {width: visualViewport.width, height: visualViewport.height},
        scroll: [scrollX, scrollY], scroll_width: document.documentElement.scrollWidth,
        controls: controls,
        input_modes: Array.from({length: 36},
                                (_, i) => document.getElementById('Text1_' + i).inputMode)};
"""


class PhoneTest(PageTest):
    size = PHONES[0]
    page_kind = PhonePage

    def setUp(self):
        browser.emulate(_session[1], *self.size, 3, phone=True)
        self.addCleanup(browser.stop_emulating, _session[1])
        self.page = self.page_kind(_session[1], _session[2])
        self.page.load()

    def load_at(self, width, height, scale=3):
        browser.emulate(self.page.driver, width, height, scale, phone=True)
        self.page.load()


def span(controls, ids):
    """The box around the controls: left, top, right, bottom."""
    return (min(controls[i]["left"] for i in ids), min(controls[i]["top"] for i in ids),
            max(controls[i]["right"] for i in ids), max(controls[i]["bottom"] for i in ids))


GRID = ["Shape1"] + numbered("Text1", 36)
BUTTONS = ["Fyll_inn_knappen", "Puss_ut_knappen"]
PANEL = ["Line6", "Line3", "Line8", "Line14"] + numbered("Mulighter", 36)
LINES = ["Line%d" % n for n in range(1, 15)]


def above(upper, lower):
    return upper[3] <= lower[1]


def left_of(left, right):
    return left[2] <= right[0]


def around(*spans):
    return (min(s[0] for s in spans), min(s[1] for s in spans),
            max(s[2] for s in spans), max(s[3] for s in spans))


# How grid, buttons, pad and panel stand in each touch layout: (parts, where, parts), each side
# one part or the box around several ("panel+buttons").
ARRANGEMENTS = {
    "column": [("grid", above, "buttons"), ("buttons", above, "pad"), ("pad", above, "panel")],
    "pad right": [("grid", left_of, "panel"), ("panel", above, "buttons"),
                  ("panel+buttons", left_of, "pad")],
    "pad under": [("grid", left_of, "panel"), ("panel", above, "buttons"),
                  ("grid+panel+buttons", above, "pad")],
    "pad beside panel": [("grid", above, "panel+buttons+pad"), ("panel", above, "buttons"),
                         ("panel+buttons", left_of, "pad")],
}


class PhoneLayout(PhoneTest):
    def test_grid_buttons_pad_and_panel_stand_on_one_screen_each_target_a_thumb(self):
        for width, height, scale, arrangement in TOUCH_SCREENS:
            with self.subTest(screen="%d x %d" % (width, height)):
                self.load_at(width, height, scale)
                seen = self.page.driver.execute_script(_READ_PHONE)
                self.assertEqual((seen["width"], seen["zoom"], seen["scroll"]), (width, 1, [0, 0]))
                self.assertLessEqual(seen["scroll_width"], width, "scrolls sideways")
                # A tapped cell brings up no system keyboard: the pad serves.
                self.assertEqual(set(seen["input_modes"]), {"none"})
                controls = seen["controls"]
                outside = [name for name, r in controls.items()
                           if r["left"] < 0 or r["right"] > width]
                self.assertEqual(outside, [], "past a side")
                needed = GRID + BUTTONS + ["Sifre"] + PAD_KEYS + PANEL
                view = seen["view"]
                out_of_sight = [name for name in needed
                                if controls[name]["bottom"] > view["height"]
                                or controls[name]["right"] > view["width"]]
                self.assertEqual(out_of_sight, [])
                small = [name for name in numbered("Text1", 36) + BUTTONS + PAD_KEYS
                         if controls[name]["width"] < 44 or controls[name]["height"] < 44]
                self.assertEqual(small, [])
                fonts = {name: r["font"] for name, r in controls.items() if r["font"] is not None}
                self.assertEqual({name: size for name, size in fonts.items() if size < 12}, {})
                # Aligned: both buttons alike, every panel line within the panel.
                fyll, puss = controls["Fyll_inn_knappen"], controls["Puss_ut_knappen"]
                self.assertEqual((fyll["top"], fyll["bottom"]), (puss["top"], puss["bottom"]))
                self.assertLess(fyll["left"], puss["left"])
                panel = span(controls, ["Line6", "Line3", "Line8", "Line14"])
                self.assertEqual([n for n in LINES if controls[n]["right"] > panel[2]], [])
                parts = {"grid": span(controls, GRID), "buttons": span(controls, BUTTONS),
                         "pad": span(controls, PAD_KEYS), "panel": span(controls, PANEL)}
                box = lambda names: around(*(parts[name] for name in names.split("+")))
                for first, where, second in ARRANGEMENTS[arrangement]:
                    self.assertTrue(where(box(first), box(second)), "%s not %s %s: %s, %s" % (
                        first, where.__name__, second, box(first), box(second)))
                # The room used: no phone's column in a corner of a tablet.
                whole = around(*parts.values())
                self.assertGreaterEqual(max((whole[2] - whole[0]) / width,
                                            whole[3] / view["height"]), 0.8, "room left unused")
                below = span(controls, numbered("Label1", 6) + ["Label2", "Image1"])
                self.assertGreaterEqual(below[1], whole[3],
                                        "title, legend and picture after the rest")

    def test_the_tab_order_is_the_desktops_and_the_pad_a_named_group_of_buttons(self):
        check_tab_order(self, self.page)
        self.assertEqual(self.page.accessibility("Sifre")["role"], "group")
        self.assertEqual(self.page.accessibility("Sifre")["name"], "Sifre")
        keys = [self.page.accessibility(key) for key in PAD_KEYS]
        self.assertEqual([(k["role"], k["name"]) for k in keys],
                         [("button", name) for name in "123456"] +
                         [("button", "Slett"), ("button", "Tastatur"), ("button", "Hvorfor")])

    def test_the_picture_is_drawn_for_the_size_it_is_shown_at(self):
        driver = self.page.driver
        # One picture fetched: the preload asks for the same one as the picture itself.
        for name, width, height, scale, phone, drawn in [
                ("phone, 3 device pixels to a pixel", 390, 844, 3, True, "picture.webp"),
                ("narrow window, 1 to 1", 390, 844, 1, False, "picture-half.webp"),
                ("low window, 1 to 1", 1024, 500, 1, False, "picture-half.webp"),
                ("wide window", 1024, 768, 1, False, "picture.webp")]:
            with self.subTest(name):
                browser.emulate(driver, width, height, scale, phone)
                self.page.load()
                seen = driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    const picture = document.getElementById('Image1');
                    picture.decode().then(() => done({
                      shown: picture.getBoundingClientRect().width, natural: picture.naturalWidth,
                      fetched: performance.getEntriesByType('resource').map((e) => e.name)
                                          .filter((n) => n.includes('picture'))}));""")
                self.assertEqual(seen["fetched"], [self.page.address + drawn])
                self.assertLessEqual(seen["natural"], seen["shown"] * scale * 1.01,
                                     "no larger than the screen shows it")


# Counts the input events each cell raises from now on.
_COUNT_INPUTS = """
window.inputs = {};
document.querySelectorAll('.Text1').forEach((cell) => cell.addEventListener('input', () => {
  window.inputs[cell.id] = (window.inputs[cell.id] || 0) + 1; }));
"""


class PhonePad(PhoneTest):
    page_kind = PadPage

    def test_the_questions_keys_ask_the_cells_units(self):
        """The pad's "?" shows, in its bubble, a key for each unit of the cell, at the pad's
        size: "Rad" reads the row, and tapped again says where its digits can go; the focus
        stays in the cell, and a tap elsewhere closes it."""
        for cell, digit in ROW_3_GIVENS:
            self.page.type(cell, digit)
        cell_id = "Text1_%d" % WHY_CELL
        self.page.tap(cell_id)
        self.page.watch_announcements()
        self.page.tap("Hvorfor")
        self.assertTrue(self.page.new_announcements()[0].startswith("Rute rad 3, kolonne 3:"))
        sizes = self.page.execute_script(
            "return ['Spor_rad', 'Spor_kolonne', 'Spor_boks', 'Sifer_1'].map((id) => {"
            " const r = document.getElementById(id).getBoundingClientRect();"
            " return [Math.round(r.width), Math.round(r.height)]; })")
        for size in sizes[:3]:
            self.assertGreaterEqual(size[0], 44)
            self.assertGreaterEqual(size[1], 44)
        for words, marked in ((ROW_3, []), (ROW_3_WHERE, [cell_id])):
            self.page.tap("Spor_rad")
            self.assertEqual(self.page.new_announcements(), [words])
            seen = read_bubble(self.page, cell_id)
            self.assertTrue(seen["open"])
            self.assertEqual(seen["text"], words + " RadKolonneBoks")  # the keys follow
            self.assertEqual((seen["marked"], seen["focus"], seen["value"]), (marked, cell_id, ""))
        self.page.tap("Spor_kolonne")
        self.assertEqual(self.page.new_announcements(),
                         ["Kolonne 3: tom, 3, tom, tom, tom, tom. Mangler 1, 2, 4, 5, 6."])
        self.page.tap("Text1_0")
        self.assertFalse(read_bubble(self.page, cell_id)["open"])

    def seen(self):
        return self.page.driver.execute_script(
            "return {focus: document.activeElement.id, inputs: window.inputs,"
            " modes: [...document.querySelectorAll('.Text1')].map((c) => c.inputMode)}")

    def test_a_tapped_cell_takes_the_focus_without_the_keyboard_and_a_key_writes_in_it(self):
        driver = self.page.driver
        driver.execute_script(_COUNT_INPUTS)
        self.page.tap("Text1_14")
        self.page.tap("Sifer_3")
        self.page.tap("Sifer_5")  # over the 3, as typed over the selected text
        seen = self.seen()
        self.assertEqual(seen["focus"], "Text1_14")
        self.assertEqual(seen["inputs"], {"Text1_14": 2})  # one change a key
        self.assertEqual(set(seen["modes"]), {"none"})
        board = self.page.board()
        self.assertEqual(board["cells"][14]["text"], "5")
        self.assertEqual(board["labels"][15]["caption"], "12346")
        self.page.tap("Slett")
        self.assertEqual(self.page.board()["labels"][14]["caption"], "123456")
        self.assertEqual(self.seen()["inputs"], {"Text1_14": 3})
        self.page.tap("Slett")  # nothing left to erase: no change
        self.assertEqual(self.seen()["inputs"], {"Text1_14": 3})
        # A key tapped while a button has the focus writes into the cell that had it last.
        self.page.tap("Puss_ut_knappen")
        self.page.tap("Sifer_6")
        self.assertEqual((self.seen()["focus"], self.page.board()["cells"][14]["text"]),
                         ("Text1_14", "6"))

    def test_the_keyboard_key_then_any_text_until_the_focus_leaves_and_paste(self):
        self.page.tap("Text1_35")
        self.page.tap("Tastatur")
        seen = self.seen()
        self.assertEqual((seen["focus"], seen["modes"][35]), ("Text1_35", "text"))
        self.page.press(Keys.END + "x7<b>")
        self.assertEqual(self.page.board()["labels"][35]["caption"], "x7<b>")
        self.page.tap("Text1_0")
        self.assertEqual(set(self.seen()["modes"]), {"none"})
        self.page.allow_clipboard()
        self.page.paste(0, "4\n2")
        board = self.page.board()
        self.assertEqual(board["cells"][0]["text"], "4")
        self.assertEqual(board["labels"][1]["caption"], "12356")

    def test_with_a_fine_pointer_the_cells_bring_up_the_digit_keyboard_and_the_pad_works(self):
        driver = self.page.driver
        browser.emulate(driver, 390, 844, 1, phone=False)
        self.page = Page(driver, self.page.address)
        self.page.load()
        self.assertEqual(set(self.seen()["modes"]), {"numeric"})
        self.page.click("Text1_7")
        self.page.click("Sifer_2")
        self.assertEqual((self.seen()["focus"], self.page.board()["cells"][7]["text"]),
                         ("Text1_7", "2"))


class PhoneUse(PhoneTest):
    def test_a_physical_keyboard_types_as_on_a_desktop(self):
        self.page.type(7, "5")
        self.page.type(8, "x7")
        board = self.page.board()
        self.assertEqual(self.page.focus(), "Text1_8")
        self.assertEqual([c["text"] for c in board["cells"][7:9]], ["5", "x7"])
        self.assertEqual([l["caption"] for l in board["labels"][6:9]], ["12346", "5", "x7"])
        self.assertTrue(is_bold(board["labels"][7]["weight"]))

    def test_the_fill_and_clear_buttons(self):
        for i, digit in enumerate("12345"):
            self.page.type(i, digit)
        self.page.tap("Fyll_inn_knappen")
        board = self.page.board()
        self.assertEqual(board["cells"][5]["text"], "6")
        self.assertEqual(board["cells"][5]["colour"], rgb((0, 255, 0)))
        self.assertFalse(self.page.message()["open"])
        self.page.tap("Puss_ut_knappen")
        board = self.page.board()
        self.assertEqual({c["text"] for c in board["cells"]}, {""})
        self.assertEqual({l["caption"] for l in board["labels"]}, {"123456"})


class PhoneScenarios(PhoneTest, Scenarios):
    """The shared scenario table again, tapped on touch screens, its digits from the pad: each
    scenario on the next of the touch screens, and nothing scrolls."""

    page_kind = PadPage

    def before_scenario(self, number):
        width, height, scale, _ = TOUCH_SCREENS[number % len(TOUCH_SCREENS)]
        browser.emulate(self.page.driver, width, height, scale, phone=True)

    def after_scenario(self):
        self.assertEqual(self.page.driver.execute_script("return [scrollX, scrollY]"), [0, 0])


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
