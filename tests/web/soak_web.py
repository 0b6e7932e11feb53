"""Drives the web page in Chromium with seeded random user actions, checking the board as it goes.

Usage: soak_web.py SITE_FOLDER [ACTIONS] [SEED]

Actions come in batches, each sent as real keys and clicks in one go: typing any text (digits
most often, any Unicode, characters beyond the BMP, line breaks, markup-like text), pasting from
the clipboard, deleting, both buttons, and closing the message in each of its three ways. After
every batch, every label is checked against a model of the candidates kept here, apart from the
program: a filled cell's label shows its text in bold black, an empty cell's its candidates,
a single candidate in green, no candidate as an empty bold black label.
"""

import random
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
from page import Page, is_bold

BATCH = 10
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


def check(board):
    """Returns what is wrong with the board as shown, or an empty list."""
    texts = [cell["text"] for cell in board["cells"]]
    wrong = []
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

    def batch(self):
        """Chooses BATCH actions, performs them in one go, returns their descriptions."""
        r = self.random
        chain = ActionChains(self.driver, duration=0)
        done = []

        def click(at):
            chain.w3c_actions.pointer_action.move_to_location(*at).click()
            return chain

        def cell(i):
            return click(self.cells[i])

        for _ in range(BATCH):
            kind = r.choices(["type", "paste", "delete", "erase", "fill", "clear", "close"],
                             [50, 6, 12, 6, 10, 3, 4])[0]
            i = r.randrange(36)
            if kind == "type":
                text = random_text(r, 3)
                cell(i).send_keys(text)  # where the click left the caret
                done.append("type %r into %d" % (text, i))
            elif kind == "paste":
                text = random_text(r, 12)
                self.page.copy(text)
                cell(i).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL)
                done.append("paste %r into %d" % (text, i))
            elif kind == "delete":
                key = r.choice([Keys.BACKSPACE, Keys.DELETE])
                cell(i).send_keys(r.choice([Keys.END, Keys.HOME]), key)
                done.append("%s in %d" % ("backspace" if key == Keys.BACKSPACE else "delete", i))
            elif kind == "erase":
                cell(i).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL)
                chain.send_keys(Keys.BACKSPACE)
                done.append("erase %d" % i)
            elif kind == "fill":
                click(self.fill)
                done.append("Fyll inn sikre")
            elif kind == "clear":
                click(self.clear)
                done.append("Puss ut")
            else:  # whatever closes the message, should it be open; else it types into a cell
                how = r.choice(["Enter", "Escape", "OK"])
                if how == "OK":
                    self.perform_if_needed(chain)
                    chain = ActionChains(self.driver, duration=0)
                    if self.page.message()["open"]:
                        self.page.close_message()
                else:
                    chain.send_keys(Keys.ENTER if how == "Enter" else Keys.ESCAPE)
                done.append("close the message by " + how)
        self.perform_if_needed(chain)
        return done

    @staticmethod
    def perform_if_needed(chain):
        if chain.w3c_actions.devices and any(
                device.actions for device in chain.w3c_actions.devices):
            chain.perform()

    def settle(self):
        """A message left open at the end of a batch is closed by its OK button."""
        if self.page.message()["open"]:
            self.page.close_message()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    actions = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else random.randrange(1 << 32)
    print("soak: %d actions, seed %d" % (actions, seed), flush=True)
    started = time.monotonic()
    # Frames as fast as they come: a click waits for one.
    fast = ["--disable-gpu-vsync", "--disable-frame-rate-limit"]
    with browser.served(site) as address, browser.chromium(fast) as driver:
        soak = Soak(driver, address, seed)
        soak.start()
        previous = []
        for number in range(0, actions, BATCH):
            done = soak.batch()
            soak.settle()
            board = soak.page.board()
            wrong = check(board)
            if wrong:
                print("FAILED after %d actions (seed %d)." % (number + len(done), seed))
                print("The batch before:\n  " + "\n  ".join(previous))
                print("The failing batch:\n  " + "\n  ".join(done))
                print("Cells: %r" % [cell["text"] for cell in board["cells"]])
                print("\n".join(wrong))
                sys.exit(1)
            previous = done
            if (number + BATCH) % 1000 == 0:
                print("  %d actions, %.0f s" % (number + BATCH, time.monotonic() - started),
                      flush=True)
    print("soak: passed, %d actions in %.0f s" % (actions, time.monotonic() - started))


if __name__ == "__main__":
    main()
