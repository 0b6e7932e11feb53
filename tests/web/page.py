"""The window in the browser as a user meets it: typing into cells, clicking, reading it back."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser

MESSAGE_TITLE = "Sudoku"
MESSAGE_TEXT = "Ingen sikre fins (eller ferdig)."

# Everything the checks read, in one round trip: what each label and cell shows, and how.
READ_BOARD = """
const look = (element) => {
  const style = getComputedStyle(element);
  return {colour: style.color, weight: style.fontWeight, colour_set: element.style.color !== '',
          elements_inside: element.children.length};
};
const labels = [], cells = [];
for (let i = 0; i < 36; ++i) {
  const label = document.getElementById('Mulighter_' + i);
  labels.push(Object.assign(look(label), {caption: label.textContent}));
  const cell = document.getElementById('Text1_' + i);
  cells.push(Object.assign(look(cell), {text: cell.value}));
}
return {labels: labels, cells: cells};
"""

READ_WORDS = """
const words = [];
for (let i = 0; i < 36; ++i)
  words.push([document.getElementById('Text1_' + i).getAttribute('aria-label'),
              document.getElementById('Beskrivelse_' + i).textContent]);
return words;
"""

READ_SHOWN = """
return {board: (() => {%s})(), words: (() => {%s})(),
        focus: document.activeElement ? document.activeElement.id : null};
""" % (READ_BOARD, READ_WORDS)


def rgb(colour):
    """The computed-style form of an (r, g, b) colour."""
    return "rgb(%d, %d, %d)" % tuple(colour)


class Page:
    def __init__(self, driver, address):
        self.driver = driver
        self.address = address

    def load(self):
        browser.open_page(self.driver, self.address)

    # Scripts, as WebDriver runs them: the helpers that take an engines.Session take a Page too.

    def execute_script(self, script, *args):
        return self.driver.execute_script(script, *args)

    def execute_async_script(self, script, *args):
        return self.driver.execute_async_script(script, *args)

    def screenshot(self):
        """What the page shows once its changes are painted: a PNG, base64."""
        self.driver.execute_async_script(
            "requestAnimationFrame(() => requestAnimationFrame(arguments[arguments.length - 1]))")
        return self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]

    def reload(self):
        """The same tab loads the page again: a reload, or a tab thrown out and shown again."""
        browser.reload_page(self.driver)

    def open_in_new_tab(self):
        """Opens the page in a tab of its own, which goes in front, and waits until it has
        loaded."""
        self._tabs = getattr(self, "_tabs", []) + [self.driver.current_window_handle]
        self.driver.switch_to.new_window("tab")
        self.driver.get(self.address)
        browser.wait_until_loaded(self.driver)

    def close_tab(self):
        """Closes the tab that open_in_new_tab opened, and goes back to the one before."""
        self.driver.close()
        self.driver.switch_to.window(self._tabs.pop())
        # Headless, the first tab stays behind until brought forward, and draws no frames there.
        self.driver.execute_cdp_cmd("Page.bringToFront", {})

    def element(self, element_id):
        return self.driver.find_element("id", element_id)

    def cell(self, i):
        return self.element("Text1_%d" % i)

    # What a user does.

    def type(self, i, text):
        """Types `text` at the end of cell i, key by key."""
        browser.type_keys(self.driver, "Text1_%d" % i, Keys.END + text)

    def erase(self, i):
        """Deletes the whole text of cell i with Backspace, key by key: in one chain as many
        Backspaces as it holds code points (each takes one at least, so none reaches an empty
        cell), then one at a time while any text is left."""
        value = "return document.getElementById('Text1_%d').value" % i
        browser.type_keys(self.driver, "Text1_%d" % i,
                          Keys.END + Keys.BACKSPACE * len(self.read(value)))
        while self.read(value):
            self.press(Keys.BACKSPACE)

    def allow_clipboard(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.address.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def copy(self, text):
        """What another program put on the clipboard; needs allow_clipboard() first."""
        result = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.clipboard.writeText(arguments[0]).then(() => done(''), (e) => done(String(e)));""",
            text)
        if result:
            raise RuntimeError("could not fill the clipboard: " + result)

    def paste(self, i, text):
        """Pastes `text` over the whole of cell i with Ctrl+V."""
        self.copy(text)
        self.click("Text1_%d" % i)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("av").key_up(Keys.CONTROL).perform()

    def click(self, element_id):
        browser.click(self.driver, element_id)

    def click_at(self, element_id):
        """A click where the element is on screen, whatever lies in front of it."""
        ActionChains(self.driver).move_to_element(self.element(element_id)).click().perform()

    def tap(self, element_id):
        """A finger's tap on the element's middle, sent as a touch screen sends it; returns once
        the tap has become the element's click (a tapped cell has the focus then)."""
        x, y = self.driver.execute_script("""
            const element = document.getElementById(arguments[0]);
            element.scrollIntoView({block: 'nearest'});
            window.tapped = false;
            element.addEventListener('click', () => { window.tapped = true; }, {once: true});
            const r = element.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", element_id)
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})
        # Within the script timeout that loading the page set.
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            (function wait() { if (window.tapped) done(); else setTimeout(wait, 5); })();""")

    def press(self, *keys):
        """Keys sent to whatever has the focus."""
        ActionChains(self.driver).send_keys(*keys).perform()

    def press_with(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def press_shifted(self, key):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(key).key_up(Keys.SHIFT).perform()

    # What the user sees.

    def read(self, script):
        """What `script`, a function body, returns: through the DevTools protocol, because
        ChromeDriver keeps every value its scripts return in the page's heap, and a soak that
        reads the board thousands of times would count that as the page's memory."""
        answer = self.driver.execute_cdp_cmd("Runtime.evaluate", {
            "expression": "(() => {%s})()" % script, "returnByValue": True})
        if "exceptionDetails" in answer:
            raise RuntimeError("reading the page failed: %s" % answer["exceptionDetails"])
        return answer["result"].get("value")

    def board(self):
        return self.read(READ_BOARD)

    def words(self):
        """The words a screen reader gets beside each cell's and label's place and caption."""
        return self.read(READ_WORDS)

    def shown(self):
        """Everything the window shows and says, and where the focus is, in one round trip."""
        return self.read(READ_SHOWN)

    def kept(self):
        """What the page keeps in its tab, or None."""
        return self.read("return sessionStorage.getItem('sudokuhjelp-board')")

    def message(self):
        """The message dialog's state: open, title, text."""
        return self.read("""
            const dialog = document.getElementById('Melding');
            return {open: dialog.open,
                    title: document.getElementById('Melding_tittel').textContent,
                    text: document.getElementById('Melding_tekst').textContent,
                    focus: document.activeElement ? document.activeElement.id : null};""")

    def close_message(self):
        self.click("Melding_OK")

    def focus(self):
        return self.driver.execute_script(
            "return document.activeElement ? document.activeElement.id : null")

    def accessibility(self, element_id):
        """Role, name and description as Chromium gives them to a screen reader."""
        return accessible(self.driver, element_id, ("role", "name", "description"))

    def announced(self):
        """What the page's live region says now, and how politely, as Chromium hands it on."""
        found = self.driver.execute_cdp_cmd(
            "Runtime.evaluate", {"expression": "document.querySelector('[aria-live]')"})
        object_id = found["result"].get("objectId")
        if object_id is None:
            return {"live": "", "text": ""}
        try:
            nodes = self.driver.execute_cdp_cmd(
                "Accessibility.getPartialAXTree", {"objectId": object_id, "fetchRelatives": False})
        finally:
            self.driver.execute_cdp_cmd("Runtime.releaseObject", {"objectId": object_id})
        properties = {p["name"]: p["value"].get("value") for p in nodes["nodes"][0].get(
            "properties", [])}
        text = self.driver.execute_script(
            "return document.querySelector('[aria-live]').textContent")
        return {"live": properties.get("live", ""), "text": text}


    def watch_announcements(self):
        """From now on, keeps every announcement that the live region gains, even the same words
        again: new words in place of others, or the same words in a new node."""
        self.driver.execute_script("""
            window.heard = [];
            new MutationObserver((changes) => {
              for (const change of changes) {
                if (change.type === 'characterData') window.heard.push(change.target.data);
                for (const node of change.addedNodes) window.heard.push(node.textContent);
              }
            }).observe(document.querySelector('[aria-live]'),
                       {childList: true, subtree: true, characterData: true});""")

    def new_announcements(self):
        """The announcements made since watch_announcements or the last call."""
        return self.driver.execute_script(
            "const heard = window.heard; window.heard = []; return heard;")

    def selection(self):
        """The focused input's selection, (start, end), and its value."""
        return self.driver.execute_script(
            "const e = document.activeElement;"
            "return [e.selectionStart, e.selectionEnd, e.value];")

    def fonts_drawn(self, element_id):
        """The font families Chromium drew the element's text with (inside an input too)."""
        root = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": -1, "pierce": True})["root"]

        def find(node):
            attributes = node.get("attributes", [])
            if "id" in attributes[::2] and attributes[attributes.index("id") + 1] == element_id:
                return node
            for child in node.get("children", []) + node.get("shadowRoots", []):
                found = find(child)
                if found:
                    return found
            return None

        def text_holder(node):  # the element whose own child is the text
            for child in node.get("children", []) + node.get("shadowRoots", []):
                if child.get("nodeType") == 3 and child.get("nodeValue"):
                    return node
                found = text_holder(child)
                if found:
                    return found
            return None

        self.driver.execute_cdp_cmd("CSS.enable", {})
        holder = text_holder(find(root))
        used = self.driver.execute_cdp_cmd("CSS.getPlatformFontsForNode",
                                           {"nodeId": holder["nodeId"]})
        return [font["familyName"] for font in used["fonts"]]


class PhonePage(Page):
    """The same user on a phone: taps where the other clicks, then types on the keyboard that
    comes up."""

    def type(self, i, text):
        self.tap("Text1_%d" % i)
        self.press(Keys.END + text)

    def click(self, element_id):
        self.tap(element_id)


class PadPage(PhonePage):
    """A phone's user who enters digits from the page's pad: taps a cell, then a pad key; any
    other text on the system keyboard that the pad's keyboard key brings up."""

    def type(self, i, text):
        self.tap("Text1_%d" % i)
        if text in ("1", "2", "3", "4", "5", "6") and not self.read(
                "return document.getElementById('Text1_%d').value" % i):
            self.tap("Sifer_" + text)
        else:
            self.tap("Tastatur")
            self.press(Keys.END + text)

    def erase(self, i):
        self.tap("Text1_%d" % i)
        self.tap("Slett")


def accessible(driver, element_id, keys):
    """What Chromium gives a screen reader of an element: the values of `keys` ("role", "name",
    "description"), each "" where it has none."""
    found = driver.execute_cdp_cmd(
        "Runtime.evaluate", {"expression": "document.getElementById(%r)" % element_id})
    object_id = found["result"]["objectId"]
    try:
        nodes = driver.execute_cdp_cmd(
            "Accessibility.getPartialAXTree", {"objectId": object_id, "fetchRelatives": False})
    finally:
        driver.execute_cdp_cmd("Runtime.releaseObject", {"objectId": object_id})
    node = nodes["nodes"][0]
    return {key: node.get(key, {}).get("value", "") for key in keys}


def is_bold(weight):
    return int(weight) >= 700

