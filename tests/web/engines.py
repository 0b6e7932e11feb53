"""The page in each of the three browser engines, behind the same few operations: Chromium's
(headless, through ChromeDriver and its DevTools protocol), Firefox's (Debian's firefox-esr over
WebDriver BiDi, with puppeteer-core from npm: Debian 12 has no geckodriver) and WebKit (Debian's
WebKitWebDriver with WebKitGTK's MiniBrowser, Safari's engine). Firefox and WebKit run windowed on
a virtual screen with an accessibility bus (tests/atspi/private_desktop.py), where a screen reader
reads them over AT-SPI; Chromium hands the same words on through its DevTools protocol.

A session runs scripts with WebDriver's calling convention (execute_script and
execute_async_script), so the helpers written for Chromium's driver take any session.
"""

import contextlib
import json
import os
import select
import shutil
import subprocess
import tempfile
import time
import warnings

import page

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ENGINES = ("chromium", "firefox", "webkit")

FIREFOX = "/usr/bin/firefox-esr"
NODE = "node"
FIREFOX_BRIDGE = os.path.join(HERE, "firefox_bidi.mjs")
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
START_TIMEOUT = 90  # seconds for a browser to start on a busy machine
ANSWER_TIMEOUT = 120  # seconds for one request to Firefox: only a hung browser takes that long

# The colour schemes a user can set: light, dark, and forced colours (high contrast).
SCHEMES = ("light", "dark", "forced colours")

# Firefox's own preferences: nothing to show or fetch at first start; and the system's scheme.
FIREFOX_PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "browser.translations.enable": False,
    "browser.translations.automaticallyPopup": False,
    "app.update.auto": False,
    "app.normandy.enabled": False,
    "extensions.update.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    # One CSS pixel to one screen pixel, whatever the screen's resolution says.
    "layout.css.devPixelsPerPx": "1.0",
    # Classic scroll bars, which take their width from the page, as on a desktop with overlay
    # scrolling turned off: a narrow page has to fit beside one.
    "widget.gtk.overlay-scrollbars.enabled": False,
}
FIREFOX_SCHEMES = {
    "light": {"ui.systemUsesDarkTheme": 0, "layout.css.prefers-color-scheme.content-override": 1},
    # The system's dark preference, which pages follow.
    "dark": {"ui.systemUsesDarkTheme": 1, "layout.css.prefers-color-scheme.content-override": 0},
    # "Override the colours specified by the page with your selections above: Always".
    "forced colours": {"browser.display.document_color_use": 2},
}

# Selenium's keys by the names that puppeteer gives them.
_KEY_NAMES = {Keys.END: "End", Keys.HOME: "Home", Keys.BACKSPACE: "Backspace", Keys.TAB: "Tab",
              Keys.ENTER: "Enter", Keys.RETURN: "Enter", Keys.ESCAPE: "Escape",
              Keys.ARROW_LEFT: "ArrowLeft", Keys.ARROW_RIGHT: "ArrowRight",
              Keys.ARROW_UP: "ArrowUp", Keys.ARROW_DOWN: "ArrowDown", Keys.DELETE: "Delete",
              Keys.SHIFT: "Shift", Keys.CONTROL: "Control", Keys.ALT: "Alt"}


class Unsupported(Exception):
    """What an engine cannot be asked here; says why."""


class Session:
    """One browser of one engine, on one colour scheme; the page loaded from `address`."""

    engine = None
    # Whether the engine shows forced colours, and how its scheme is set.
    forced_colours = True

    def __init__(self, address, scheme):
        self.address = address
        self.scheme = scheme

    # Loading

    def load(self, path=""):
        """Loads the page afresh, with nothing kept in the tab, and waits until the window has
        loaded."""
        browser.forget_kept_board(self, self.address)
        self.go(self.address + path)
        self.execute_async_script(browser.LOADED)

    def reload(self):
        """The same tab loads the page again, as a reload does; waits until the window has
        loaded and shown again what the tab kept."""
        self._reload()
        self.execute_async_script(browser.LOADED)

    def new_tab(self):
        """Opens a tab of its own (its own session storage) and goes there."""
        self._new_tab()

    def close_tab(self):
        """Closes the tab that new_tab opened, and goes back to the one before."""
        self._close_tab()

    # What a user does: click(element_id), click_at(element_id), type(element_id, text),
    # press(*keys), press_with(modifier, key); keys are Selenium's Keys or text.

    def type(self, element_id, text):
        """Types `text` at the end of the element's text, key by key."""
        self.execute_script("document.getElementById(arguments[0]).focus()", element_id)
        self.press(Keys.END, text)

    # What the user sees and hears.

    def screenshot(self):
        """What the page shows once its changes are painted: a PNG, base64, one pixel to a CSS
        pixel."""
        self.execute_async_script(
            "requestAnimationFrame(() => requestAnimationFrame(arguments[arguments.length - 1]))")
        return self._shot()

    def words(self, element_id):
        """The element's name and description, as a screen reader gets them."""
        raise NotImplementedError

    def close(self):
        pass


class _SeleniumSession(Session):
    driver = None

    def go(self, address):
        self.driver.get(address)

    def _reload(self):
        self.driver.refresh()

    def _new_tab(self):
        self._tabs = getattr(self, "_tabs", []) + [self.driver.current_window_handle]
        self.driver.switch_to.new_window("tab")

    def _close_tab(self):
        self.driver.close()
        self.driver.switch_to.window(self._tabs.pop())

    def execute_script(self, script, *args):
        return self.driver.execute_script(script, *args)

    def execute_async_script(self, script, *args):
        return self.driver.execute_async_script(script, *args)

    def click(self, element_id):
        self.driver.find_element("id", element_id).click()

    def click_at(self, element_id):
        ActionChains(self.driver).move_to_element(
            self.driver.find_element("id", element_id)).click().perform()

    def type(self, element_id, text):
        self.driver.find_element("id", element_id).send_keys(Keys.END + text)

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def press_with(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def version(self):
        return self.driver.capabilities.get("browserVersion", "?")


class Chromium(_SeleniumSession):
    """Headless Chromium; its scheme and size through its DevTools protocol."""

    engine = "chromium"

    def __init__(self, address, scheme, driver):
        super().__init__(address, scheme)
        self.driver = driver
        features = {"light": [], "dark": [{"name": "prefers-color-scheme", "value": "dark"}],
                    "forced colours": [{"name": "forced-colors", "value": "active"}]}[scheme]
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})
        self.set_size(1024, 768)

    def set_size(self, width, height):
        browser.emulate(self.driver, width, height, 1, phone=False)

    def _close_tab(self):
        super()._close_tab()
        # Headless, the first tab stays behind until brought forward, and draws no frames there.
        self.driver.execute_cdp_cmd("Page.bringToFront", {})

    def type(self, element_id, text):
        browser.type_keys(self.driver, element_id, Keys.END + text)

    def click(self, element_id):
        browser.click(self.driver, element_id)

    def _shot(self):
        return self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]

    def words(self, element_id):
        return page.accessible(self.driver, element_id, ("name", "description"))


class _WindowedSession(Session):
    """A browser in a window of a virtual screen, read over AT-SPI by `reader`
    (tests/atspi/screen_reader.py)."""

    application = None  # the browser's name on the accessibility bus

    def __init__(self, address, scheme, reader):
        super().__init__(address, scheme)
        self.reader = reader
        self._found = {}  # element id -> its accessible object, for the page loaded last

    def go(self, address):
        self._found = {}
        self._go(address)

    def reload(self):
        self._found = {}
        super().reload()

    def new_tab(self):
        self._found = {}
        super().new_tab()

    def close_tab(self):
        self._found = {}
        super().close_tab()

    def accessible(self, element_id):
        """The page's element as the accessibility bus shows it, found by its id attribute."""
        if element_id not in self._found:
            from screen_reader import Atspi, descendants

            def find():
                app = self.reader.application(self.application)
                for document in descendants(app):
                    if document.get_role() == Atspi.Role.DOCUMENT_WEB:
                        break
                else:
                    return None
                found = {}
                for accessible in descendants(document):
                    the_id = (accessible.get_attributes() or {}).get("id")
                    if the_id:
                        found[the_id] = accessible
                return found if element_id in found else None

            self._found = self.reader.wait_for(
                "%s's page over AT-SPI, with an element %r" % (self.engine, element_id), find,
                lambda found: isinstance(found, dict))
        return self._found[element_id]

    def words(self, element_id):
        accessible = self.accessible(element_id)
        self.reader.pump()
        return {"name": accessible.get_name(), "description": accessible.get_description()}


class WebKit(_WindowedSession, _SeleniumSession):
    """WebKitGTK's MiniBrowser in automation mode, through WebKitWebDriver; dark with GTK's dark
    preference (MiniBrowser's --dark-mode), no forced colours."""

    engine = "webkit"
    application = "MiniBrowser"
    forced_colours = False

    def __init__(self, address, scheme, reader):
        super().__init__(address, scheme, reader)
        if scheme == "forced colours":
            raise Unsupported("WebKitGTK has no forced colours (no high-contrast mode of its own)")
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        if scheme == "dark":
            options.add_argument("--dark-mode")
        # Its accessibility bridge on: the desktop keeps other programs' off. Selenium 4.8 warns
        # of its own way of starting WebKitGTK's driver.
        with _environment(NO_AT_BRIDGE=None), warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            self.driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
        self.driver.set_script_timeout(30)
        self._chrome = None
        self.set_size(1024, 768)

    def _go(self, address):
        self.driver.get(address)

    def set_size(self, width, height):
        """The page's viewport at width x height: the window larger by its tool bar. There is no
        touch emulation: a fine pointer at any size."""
        if self._chrome is None:
            self.driver.set_window_size(width, height)
            self._chrome = self.driver.execute_script(
                "return [outerWidth - innerWidth, outerHeight - innerHeight]")
        self.driver.set_window_size(width + self._chrome[0], height + self._chrome[1])

    def _shot(self):
        return self.driver.get_screenshot_as_base64()

    def close(self):
        self.driver.quit()


class Firefox(_WindowedSession):
    """Firefox ESR over WebDriver BiDi, through tests/web/firefox_bidi.mjs; its scheme from its
    preferences."""

    engine = "firefox"
    application = "Firefox"

    def __init__(self, address, scheme, reader, headless=False):
        super().__init__(address, scheme, reader)
        preferences = dict(FIREFOX_PREFERENCES, **FIREFOX_SCHEMES[scheme])
        if shutil.which(NODE) is None:
            raise Unsupported("node is not installed: run scripts/install-deps.sh")
        if not os.path.isdir(os.path.join(ROOT, "node_modules", "puppeteer-core")):
            raise Unsupported("puppeteer-core is not installed: run scripts/install-npm.sh")
        self._log = tempfile.TemporaryFile()
        self._process = subprocess.Popen(
            [NODE, FIREFOX_BRIDGE, FIREFOX, json.dumps(preferences), "1" if headless else "0"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log,
            start_new_session=True)
        self._buffer = b""
        self._version = self._ask("version", timeout=START_TIMEOUT)
        self.set_size(1024, 768)

    def _ask(self, what, timeout=ANSWER_TIMEOUT, **request):
        request["do"] = what
        self._process.stdin.write((json.dumps(request) + "\n").encode())
        self._process.stdin.flush()
        deadline = time.monotonic() + timeout
        out = self._process.stdout.fileno()
        while b"\n" not in self._buffer:
            left = deadline - time.monotonic()
            ready = select.select([out], [], [], max(left, 0))[0]
            chunk = os.read(out, 1 << 20) if ready else b""
            if not chunk:
                self._log.seek(0)
                why = "ended" if ready else "gave no answer in %d s" % timeout
                raise RuntimeError("Firefox %s to %r: %s" % (
                    why, what, self._log.read().decode(errors="replace")[-3000:]))
            self._buffer += chunk
        line, self._buffer = self._buffer.split(b"\n", 1)
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError("Firefox, %r: %s" % (what, answer["error"]))
        return answer.get("value")

    def version(self):
        return self._version

    def _go(self, address):
        self._ask("load", address=address)

    def _reload(self):
        self._ask("reload")

    def _new_tab(self):
        self._ask("new_tab")

    def _close_tab(self):
        self._ask("close_tab")

    @staticmethod
    def _call(script, args, more=""):
        return "(function () {%s}).apply(null, %s%s)" % (script, json.dumps(list(args)), more)

    def execute_script(self, script, *args):
        return self._ask("evaluate", expression=self._call(script, args))

    def execute_async_script(self, script, *args):
        # Resolved by the script's last argument, as WebDriver's asynchronous scripts are.
        return self._ask("evaluate", expression="new Promise((done) => %s)"
                         % self._call(script, args, ".concat([done])"))

    def click(self, element_id):
        self._ask("click", selector="#" + element_id)

    def click_at(self, element_id):
        self._ask("click_at", selector="#" + element_id)

    def press(self, *keys):
        presses = []
        for key in keys:
            for character in key:
                if character in _KEY_NAMES:
                    presses.append({"key": _KEY_NAMES[character]})
                elif presses and "text" in presses[-1]:
                    presses[-1]["text"] += character
                else:
                    presses.append({"text": character})
        self._ask("keys", keys=presses)

    def press_with(self, modifier, key):
        self._ask("keys", keys=[{"key": key}], held=[_KEY_NAMES[modifier]])

    def set_size(self, width, height):
        self._ask("size", width=width, height=height)

    def _shot(self):
        return self._ask("screenshot")

    def close(self):
        with contextlib.suppress(Exception):
            self._process.stdin.write(b'{"do": "close"}\n')
            self._process.stdin.flush()
            self._process.wait(timeout=20)
        if self._process.poll() is None:
            os.killpg(self._process.pid, 9)
            self._process.wait()
        self._log.close()


@contextlib.contextmanager
def _environment(**changes):
    """os.environ changed for a while (a variable given as None left out): the Selenium 4.8 of
    Debian starts a driver with this process's environment."""
    saved = dict(os.environ)
    for name, value in changes.items():
        if value is None:
            os.environ.pop(name, None)
        else:
            os.environ[name] = value
    try:
        yield
    finally:
        os.environ.clear()
        os.environ.update(saved)


class Sessions:
    """One browser for each engine and scheme, started when first asked for and shared by every
    case after it; Chromium's one browser takes each scheme by emulation."""

    def __init__(self, address, reader):
        self.address = address
        self.reader = reader
        self._stack = contextlib.ExitStack()
        self._sessions = {}
        self._chromium = None

    def get(self, engine, scheme="light"):
        key = (engine, scheme)
        if key not in self._sessions:
            if engine == "chromium":
                if self._chromium is None:
                    self._chromium = self._stack.enter_context(browser.chromium())
                # The one Chromium: its scheme set anew for each case that asks.
                return Chromium(self.address, scheme, self._chromium)
            if engine == "webkit":
                session = WebKit(self.address, scheme, self.reader)
            else:
                session = Firefox(self.address, scheme, self.reader)
            self._sessions[key] = session
        return self._sessions[key]

    def release(self, engine, scheme):
        """Closes the browser of this engine and scheme, if one runs: no case after asks for it."""
        session = self._sessions.pop((engine, scheme), None)
        if session is not None:
            session.close()

    def close(self):
        for session in self._sessions.values():
            session.close()
        self._sessions.clear()
        self._stack.close()
