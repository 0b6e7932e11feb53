"""Serves the web page on the loopback and opens it in headless Chromium through WebDriver."""

import contextlib
import functools
import http.server
import shutil
import sys
import tempfile
import threading
import urllib.parse

from selenium import webdriver
from selenium.common.exceptions import (ElementClickInterceptedException,
                                        ElementNotInteractableException)
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# Headless, and quiet: no sandbox (tests may run as root), no GPU, and no traffic of its own.
CHROMIUM_ARGUMENTS = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-extensions",
    "--disable-default-apps",
    "--window-size=1024,768",
    "--force-device-scale-factor=1",
]


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extra_headers = {}

    def log_message(self, *args):
        pass

    def end_headers(self):
        # A fresh copy of every file on every load: the tests load the page many times.
        self.send_header("Cache-Control", "no-store")
        for name, value in self.extra_headers.items():
            self.send_header(name, value)
        super().end_headers()


class _Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that drops a fetch it no longer needs (Firefox, as a new load starts) is
        # no fault of the page's.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


@contextlib.contextmanager
def served(folder, port=0, headers=None):
    """Serves `folder` on 127.0.0.1; yields the page's address."""
    handler = type("Handler", (_QuietHandler,), {"extra_headers": dict(headers or {})})
    handler.extensions_map = dict(handler.extensions_map, **{".wasm": "application/wasm"})
    server = _Server(
        ("127.0.0.1", port), functools.partial(handler, directory=str(folder)))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d/" % server.server_port
    finally:
        server.shutdown()
        server.server_close()


@contextlib.contextmanager
def chromium(extra_arguments=()):
    """A headless Chromium with a profile of its own, removed afterwards."""
    profile = tempfile.mkdtemp(prefix="sudokuhjelp-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in CHROMIUM_ARGUMENTS + list(extra_arguments) + ["--user-data-dir=" + profile]:
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


# What memory_in_use reads precisely, not rounded to hide it from pages.
PRECISE_MEMORY = "--enable-precise-memory-info"


def memory_in_use(driver):
    """WebAssembly memory and JavaScript heap in use, in MB, after a garbage collection. The
    browser must have been started with PRECISE_MEMORY."""
    driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    # Read through the DevTools protocol: ChromeDriver keeps what its scripts return.
    wasm, js = driver.execute_cdp_cmd("Runtime.evaluate", {
        "expression": "[Module.HEAPU8.length, performance.memory.usedJSHeapSize]",
        "returnByValue": True})["result"]["value"]
    return wasm / 2**20, js / 2**20


def emulate(driver, width, height, scale, phone):
    """Shows pages in a viewport of width x height CSS pixels at device pixel ratio `scale`;
    a phone also takes touch and honours the page's viewport tag."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": scale, "mobile": phone})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": phone, "maxTouchPoints": 5 if phone else 1})


def stop_emulating(driver):
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def forget_kept_board(driver, address):
    """Empties what the page keeps in this tab, and has it emptied again as the page goes, after
    the page has kept the board: the next load is then a first one, as in a new tab. `driver`
    is any that runs scripts as WebDriver does (an engines.Session too)."""
    wanted = urllib.parse.urlsplit(address)
    if driver.execute_script("return location.origin") == "%s://%s" % wanted[:2]:
        driver.execute_script("""
            sessionStorage.clear();
            addEventListener('pagehide', () => sessionStorage.clear());""")


# Done once the window has loaded: the page runs its window whole in one task, so once the
# window's group is named, or a page without it (a bench's bare inputs) has its last cell, all is
# done.
LOADED = """
const done = arguments[arguments.length - 1];
(function wait() {
  const cell = document.getElementById('Text1_35');
  const window = document.getElementById('Muligheter');
  if (cell && (window ? window.getAttribute('role') === 'group' : cell.value === '')) done();
  else setTimeout(wait, 5);
})();"""


def wait_until_loaded(driver):
    """Waits until the window has loaded, and shown again any board kept in the tab."""
    driver.set_script_timeout(60)  # a load takes a second or two; only a hung one waits this long
    driver.execute_async_script(LOADED)


def open_page(driver, address):
    """Loads the page afresh, with nothing kept in the tab, and waits until the window has
    loaded."""
    forget_kept_board(driver, address)
    driver.get(address)
    wait_until_loaded(driver)
    if driver.execute_script("return sessionStorage.length"):  # kept from a page elsewhere
        forget_kept_board(driver, address)
        driver.get(address)
        wait_until_loaded(driver)
    # The window's load empties the cells, which hold "D" as laid out.
    assert driver.execute_script("return document.getElementById('Text1_35').value") == ""


# Gives the element the focus, as WebDriver's typing into it does; true if it took it.
FOCUS = """
const element = document.getElementById(arguments[0]);
element.focus();
return document.activeElement === element;"""


def type_keys(driver, element_id, keys):
    """Types `keys` (text, and Selenium's Keys among it) into the element, key by key: it takes
    the focus, then each key goes through the browser's input as a keyboard's does (a WebDriver
    key action: key down, key up). As WebDriver's own typing into an element (send_keys), for
    under half its cost: that finds and checks the element anew at each call. Fails as send_keys
    does where the element cannot take the focus (hidden, disabled): no key goes elsewhere."""
    if not driver.execute_script(FOCUS, element_id):
        raise ElementNotInteractableException("%s cannot take the focus" % element_id)
    ActionChains(driver).send_keys(keys).perform()


# Where WebDriver's element click clicks: the element scrolled into view, then the middle of its
# first box inside the viewport (rounded down); null if it has none, or what lies in front there.
CLICK_POINT = """
const element = document.getElementById(arguments[0]);
const box = () => element.getClientRects()[0];
const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
if (!box()) return null;
if (!inside(box())) element.scrollIntoView({block: 'end', inline: 'nearest'});
const r = box();
const left = Math.max(r.left, 0), right = Math.min(r.right, innerWidth);
const top = Math.max(r.top, 0), bottom = Math.min(r.bottom, innerHeight);
if (right <= left || bottom <= top) return null;
const x = Math.floor((left + right) / 2), y = Math.floor((top + bottom) / 2);
const hit = document.elementFromPoint(x, y);
if (hit !== element && !element.contains(hit)) return [x, y, hit ? hit.outerHTML.slice(0, 200) : ''];
return [x, y];"""


def click(driver, element_id):
    """Clicks the element as WebDriver's element click does (a mouse's press and release in its
    middle, once scrolled into view; an error where it has no box or another element is in front
    there), for under a fifth of that one's cost: the point is found in one script, and the
    click is one pointer action."""
    point = driver.execute_script(CLICK_POINT, element_id)
    if point is None:
        raise ElementNotInteractableException("%s has no box on the page" % element_id)
    if len(point) > 2:
        raise ElementClickInterceptedException(
            "%s is not clickable at (%d, %d): in front there is %s" % (element_id, *point))
    chain = ActionChains(driver, duration=0)
    chain.w3c_actions.pointer_action.move_to_location(*point).click()
    chain.perform()


def reload_page(driver):
    """Loads the page again in the same tab, as a reload or a tab thrown out and shown again
    does, and waits until the window has loaded."""
    driver.refresh()
    wait_until_loaded(driver)
