"""Drives the web page in Chromium with seeded random user actions, checking the board as it goes.

Usage: soak_web.py SITE_FOLDER [ACTIONS] [SEED] [--in-page]

Actions come in batches of real keys and clicks: typing any text (digits
most often, any Unicode, characters beyond the BMP, line breaks, markup-like text), pasting from
the clipboard, deleting, both buttons, Enter on a focused button, and closing the message in each
of its three ways. The soak keeps its own model of the board, apart from the program: what every
cell must hold after what was typed, pasted, deleted, filled in and cleared, and whether the
message is open. After every batch every cell is checked against it, and every label: a filled
cell's shows its text in bold black, an empty cell's its candidates, a single candidate in green,
no candidate as an empty bold black label. Now and then, after a batch, the page is loaded again
in its tab, as a reload or a tab the browser threw out does: it must show the board exactly as
before, and the model's, with the focus in the same cell.
"""

import random
import re
import sys
import time
import unicodedata

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
from page import Page, is_bold

BATCH = 10
RELOAD_CHANCE = 0.1  # after a batch
BLACK, GREEN = "rgb(0, 0, 0)", "rgb(0, 220, 0)"


# The model: the rules of the board, written out again.
def units_of(cell):
    row, column = divmod(cell, 6)
    box = (row // 2, column // 3)
    return [[i for i in range(36) if i // 6 == row],
            [i for i in range(36) if i % 6 == column],
            [i for i in range(36) if (i // 6 // 2, i % 6 // 3) == box]]


UNITS = [units_of(cell) for cell in range(36)]


def candidates(texts, cell):
    """Digits 1-6 whose character occurs in no text of the cell's row, column or box."""
    if texts[cell]:
        return ""
    seen = "".join(texts[i] for unit in UNITS[cell] for i in unit)
    return "".join(d for d in "123456" if d not in seen)


def first_line(text):
    """What a single-line box keeps of a text put into it: what precedes the first line break."""
    return re.split("[\r\n]", text, maxsplit=1)[0]


def joins_previous(character):
    """Whether the character joins the one before it (an accent, an emoji's skin tone), where
    Backspace and Delete differ between browsers in what they take."""
    return (unicodedata.category(character) in ("Mn", "Me", "Mc")
            or 0x1F3FB <= ord(character) <= 0x1F3FF)


def sure_cells(texts):
    """The cells a fill-in step writes, with their digits: each empty cell with one candidate."""
    return {i: c for i in range(36) for c in [candidates(texts, i)] if len(c) == 1}


def check(board, texts):
    """Returns what is wrong with the board as shown against the model's cell texts."""
    wrong = ["cell %d holds %s, the model says %s" % (i, show(cell["text"]), show(texts[i]))
             for i, cell in enumerate(board["cells"]) if cell["text"] != texts[i]]
    for i, label in enumerate(board["labels"]):
        caption, bold, colour = label["caption"], is_bold(label["weight"]), label["colour"]
        if texts[i]:
            if (caption, bold, colour) != (texts[i], True, BLACK):
                wrong.append("label %d of filled cell %r: %r bold=%s %s"
                             % (i, texts[i], caption, bold, colour))
            continue
        expected = candidates(texts, i)
        if caption != expected:
            wrong.append("label %d: %r, the model says %r" % (i, caption, expected))
        elif len(expected) == 1 and colour != GREEN:
            wrong.append("label %d: single candidate %r in %s" % (i, caption, colour))
        elif not expected and (not bold or colour != BLACK):
            wrong.append("label %d: no candidate, bold=%s %s" % (i, bold, colour))
    return wrong


def show(text):
    return repr(text) if len(text) <= 40 else "%d characters %r...%r" % (
        len(text), text[:15], text[-15:])


# Random text as users type it.
PIECES = [
    (40, lambda r: r.choice("123456")),
    (6, lambda r: r.choice("0789")),
    (6, lambda r: r.choice("abcxyzÆØÅæøå ")),
    (5, lambda r: chr(r.randrange(0x20, 0x7F))),
    (5, lambda r: chr(r.choice([r.randrange(0xA0, 0x2FF), r.randrange(0x370, 0x52F),
                                r.randrange(0x4E00, 0x9FFF), r.randrange(0xAC00, 0xD7A3)]))),
    (4, lambda r: chr(r.choice([r.randrange(0x1F300, 0x1FAFF), r.randrange(0x1D400, 0x1D7FF),
                                r.randrange(0x20000, 0x2A6DF)]))),  # beyond the BMP
    (2, lambda r: "\u0301"),  # a combining accent
    (3, lambda r: r.choice(["<b>", "</div>", "&amp;", "<img src=x>", "&#49;", "\\n"])),
    (3, lambda r: r.choice(["\n", "\r\n", "\r"])),
]


def random_text(r, longest):
    weights = [w for w, _ in PIECES]
    return "".join(r.choices(PIECES, weights)[0][1](r) for _ in range(r.randint(1, longest)))


class Soak:
    def __init__(self, driver, address, seed):
        self.driver = driver
        self.page = Page(driver, address)
        self.random = random.Random(seed)
        # The model: what each cell must hold, whether the message is open, and what has the
        # focus ("Text1_i", a button's id, or None where the soak does not know).
        self.texts = [""] * 36
        self.message_open = False
        self.focus = "Text1_0"

    def start(self):
        self.page.load()
        # Clicks go to where the controls stand, found once: the page stays loaded.
        ids = ["Text1_%d" % i for i in range(36)] + ["Fyll_inn_knappen", "Puss_ut_knappen"]
        centres = self.driver.execute_script("""
            return arguments[0].map((id) => {
              const r = document.getElementById(id).getBoundingClientRect();
              return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)];
            });""", ids)
        self.cells, (self.fill, self.clear) = centres[:36], centres[36:]
        self.page.allow_clipboard()

    # What each action does to the model.

    def filled(self):
        """A fill-in step: writes the sure cells, or opens the message when there is none."""
        sure = sure_cells(self.texts)
        for i, digit in sure.items():
            self.texts[i] = digit
        self.message_open = not sure
        if self.message_open:
            self.focus = None  # the message takes it, and gives it back where it will

    def cleared(self):
        self.texts = [""] * 36

    def click(self, at):
        chain = ActionChains(self.driver, duration=0)
        chain.w3c_actions.pointer_action.move_to_location(*at).click()
        chain.perform()

    def keys(self, *keys):
        """Keys to whatever has the focus, in one chain; a tuple among them is typed with Ctrl
        held. Sent apart from any click: in one chain with it, a key can reach the page before
        the focus has moved."""
        chain = ActionChains(self.driver, duration=0)
        for key in keys:
            if isinstance(key, tuple):
                chain.key_down(Keys.CONTROL).send_keys(*key).key_up(Keys.CONTROL)
            else:
                chain.send_keys(key)
        chain.perform()

    # The actions and how often each comes.
    KINDS = ["type", "paste", "delete", "erase", "fill", "clear", "enter"]
    WEIGHTS = [50, 6, 12, 6, 10, 3, 4]

    def choose(self):
        """The next action, at random: (kind, cell, text, at_start). A delete is Backspace at the
        end, or Delete at the start; at an accent or a skin tone browsers differ in what one key
        takes, and the whole text is erased instead."""
        r = self.random
        kind = r.choices(self.KINDS, self.WEIGHTS)[0]
        i = r.randrange(36)
        text, at_start = "", False
        if kind == "type":
            text = random_text(r, 3)
        elif kind == "paste":
            text = random_text(r, 12)
            at_start = r.random() < 0.3
        elif kind == "delete":
            at_start = r.random() >= 0.5
            held = self.texts[i]
            if any(joins_previous(c) for c in (held[:2] if at_start else held[-2:])):
                kind = "erase"
        return kind, i, text, at_start

    def edit_model(self, kind, i, text, at_start):
        """What an action other than Enter does to the model; returns its description."""
        held = self.texts[i]
        if kind == "type":
            # A single-line box takes no line break from the keyboard.
            self.texts[i] = held + re.sub("[\r\n]", "", text)
            return "type %r at the end of %d" % (text, i)
        if kind == "paste":
            put = first_line(text)
            self.texts[i] = put + held if at_start else held + put
            return "paste %r at the %s of %d" % (text, "start" if at_start else "end", i)
        if kind == "delete":
            what = "Delete at the start" if at_start else "Backspace at the end"
            if not held:
                return "%s in empty %d" % ("Delete" if at_start else "Backspace", i)
            self.texts[i] = held[1:] if at_start else held[:-1]
            return "%s in %d" % (what, i)
        if kind == "erase":
            self.texts[i] = ""
            return "erase %d" % i
        if kind == "fill":
            self.filled()
            return "Fyll inn sikre"
        self.cleared()
        return "Puss ut"

    def batch(self):
        """Chooses BATCH actions, performs them with real keys and clicks, returns their
        descriptions. A batch ends early at a message the model sees open, so that no key goes
        to it by chance."""
        done = []

        def cell(i):
            self.focus = "Text1_%d" % i
            self.click(self.cells[i])

        while len(done) < BATCH and not self.message_open:
            kind, i, text, at_start = self.choose()
            # After the click, the keys of one action in one chain: one round trip.
            if kind == "type":
                cell(i)
                self.keys(Keys.END, text)
            elif kind == "paste":
                self.page.copy(text)
                cell(i)
                self.keys(Keys.HOME if at_start else Keys.END, ("v",))
            elif kind == "delete":
                cell(i)
                self.keys(Keys.HOME if at_start else Keys.END,
                          Keys.DELETE if at_start else Keys.BACKSPACE)
            elif kind == "erase":
                cell(i)
                self.keys(("a",), Keys.BACKSPACE)
            elif kind == "fill":
                self.click(self.fill)
                self.focus = "Fyll_inn_knappen"
            elif kind == "clear":
                self.click(self.clear)
                self.focus = "Puss_ut_knappen"
            elif kind == "enter":
                # Enter on a focused button presses it; in a cell it does nothing.
                if self.focus is None:
                    self.keys(Keys.ESCAPE)
                    done.append("Escape")
                    continue
                self.keys(Keys.ENTER)
                if self.focus == "Fyll_inn_knappen":
                    self.filled()
                elif self.focus == "Puss_ut_knappen":
                    self.cleared()
                done.append("Enter on " + self.focus if self.focus else "Enter")
                continue
            done.append(self.edit_model(kind, i, text, at_start))
        if self.message_open:
            done.append(self.close_message())
        return done

    def reload(self):
        """Loads the page again in its tab; returns what differs from before."""
        before = self.page.board()
        self.page.reload()
        after = self.page.board()
        wrong = ["after a reload, %s %d shows %r, before it %r" % (kind, i, now, then)
                 for kind in ("cells", "labels") for i, (now, then) in
                 enumerate(zip(after[kind], before[kind])) if now != then]
        # A cell keeps the focus; anywhere else, the page starts in the first cell.
        if not (self.focus or "").startswith("Text1_"):
            self.focus = "Text1_0"
        if self.page.focus() != self.focus:
            wrong.append("after a reload the focus is in %s, not %s" % (self.page.focus(),
                                                                      self.focus))
        return wrong

    def close_message(self):
        """Closes the open message in one of its three ways; returns how."""
        how = self.random.choice(["Enter", "Escape", "OK"])
        if how == "OK":
            self.page.close_message()
        else:
            self.keys(Keys.ENTER if how == "Enter" else Keys.ESCAPE)
        self.message_open = False
        return "close the message by " + how


# The edits of an in-page batch, made by the browser's own editing commands in the focused cell:
# each raises the events that a key or a paste raises, through the cell's own listeners.
IN_PAGE = """
const dialog = document.getElementById('Melding');
for (const [what, id, text, at_start] of arguments[0]) {
  const element = document.getElementById(id);
  if (what === 'click') {
    element.click();
    if (dialog.open) dialog.close();
    continue;
  }
  element.focus();
  const end = at_start ? 0 : element.value.length;
  if (what === 'erase') element.setSelectionRange(0, element.value.length);
  else element.setSelectionRange(end, end);
  if (what === 'insert') document.execCommand('insertText', false, text);
  else document.execCommand(what === 'forwardDelete' ? 'forwardDelete' : 'delete');
}
"""


class InPageSoak(Soak):
    """The same user and model, the actions made from within the page, a batch of them in one
    round trip: many times as fast, for a long run that watches the memory. The keys themselves,
    and the message's keys, are the real soak's."""

    BATCH = 50
    KINDS = Soak.KINDS[:-1]  # no Enter: a button is pressed by its click
    WEIGHTS = Soak.WEIGHTS[:-1]

    def batch(self):
        done, edits = [], []
        while len(done) < self.BATCH:
            kind, i, text, at_start = self.choose()
            cell = "Text1_%d" % i
            if kind == "type":
                # Key by key; Enter puts nothing into the cell.
                edits += [["insert", cell, key, False] for key in re.sub("[\r\n]", "", text)]
            elif kind == "paste":
                # An editing command raises no beforeinput, where the page cuts a paste at its
                # first line break: the soak with real keys pastes for real.
                edits.append(["insert", cell, first_line(text), at_start])
            elif kind == "delete":
                edits.append(["forwardDelete" if at_start else "delete", cell, "", at_start])
            elif kind == "erase":
                edits.append(["erase", cell, "", False])
            else:
                edits.append(["click", "Fyll_inn_knappen" if kind == "fill" else "Puss_ut_knappen",
                              "", False])
            done.append(self.edit_model(kind, i, text, at_start))
            self.message_open = False  # the page closes it at once
        self.driver.execute_script(IN_PAGE, edits)
        return done


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    in_page = "--in-page" in sys.argv
    arguments = [a for a in sys.argv if a != "--in-page"]
    site = arguments[1]
    actions = int(arguments[2]) if len(arguments) > 2 else 10000
    seed = int(arguments[3]) if len(arguments) > 3 else random.randrange(1 << 32)
    print("soak: %d actions%s, seed %d" % (actions, " from within the page" if in_page else "",
                                          seed), flush=True)
    started = time.monotonic()
    # Frames as fast as they come: a click waits for one.
    fast = ["--disable-gpu-vsync", "--disable-frame-rate-limit", browser.PRECISE_MEMORY]
    with browser.served(site) as address, browser.chromium(fast) as driver:
        soak = (InPageSoak if in_page else Soak)(driver, address, seed)
        soak.start()
        previous = []
        number = 0
        while number < actions:
            done = soak.batch()
            wrong = []
            if soak.random.random() < RELOAD_CHANCE:
                wrong += soak.reload()
                done.append("reload")
            board = soak.page.board()
            wrong += check(board, soak.texts)
            if soak.page.message()["open"]:
                wrong.append("the message is open; the model says it is closed")
            if wrong:
                print("FAILED after %d actions (seed %d)." % (number + len(done), seed))
                print("The batch before:\n  " + "\n  ".join(previous))
                print("The failing batch:\n  " + "\n  ".join(done))
                print("\n".join(wrong))
                sys.exit(1)
            previous = done
            if (number + len(done)) // 1000 > number // 1000:
                # A browser never shrinks WebAssembly memory: a leak shows as its steady growth.
                wasm, js = browser.memory_in_use(driver)
                print("  %d actions, %.0f s, WebAssembly memory %.1f MB, JavaScript heap %.1f MB"
                      % (number + len(done), time.monotonic() - started, wasm, js), flush=True)
            number += len(done)
    print("soak: passed, %d actions in %.0f s" % (number, time.monotonic() - started))


if __name__ == "__main__":
    main()
