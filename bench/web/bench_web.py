"""Measures the web page: its size gzip-compressed, its first complete paint in headless Chromium,
wide, and on a phone and on a tablet, upright and sideways, and the handler of one keystroke and
of one tap on the digit pad, each with its DOM update; then the first complete paint and a
keystroke in each browser engine, Firefox's and WebKit beside Chromium's, measured alike. Prints
each figure beside its target.

Usage: bench_web.py SITE_FOLDER [RESULTS_JSON]
"""

import gzip
import json
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "web"))

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

import browser  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "atspi"))

# What the page needs to run and install; the pictures and icons are counted apart.
PAGE_FILES = ["index.html", "sudokuhjelp.js", "sudokuhjelp.wasm", "manifest.webmanifest",
              "service-worker.js"]
ASSETS = ["picture.webp", "picture-half.webp", "icon.png", "icon-192.png", "icon-512.png",
          "icon-maskable-512.png"]
LOADS = 30
KEYSTROKES = 1000
PAD_TAPS = 500
# CSS pixels across and down, device pixels to a CSS pixel
PHONE = (390, 844, 3)
PHONE_SIDEWAYS = (844, 390, 3)
TABLET = (820, 1180, 2)
TABLET_SIDEWAYS = (1180, 820, 2)

# Cross-origin isolation gives performance.now() its fine resolution (5 us, not 100 us). The
# page fetches nothing from elsewhere, so it changes nothing else.
ISOLATED = {"Cross-Origin-Opener-Policy": "same-origin",
            "Cross-Origin-Embedder-Policy": "require-corp"}

# Set up before the page's own script runs: records the first contentful paint, and when the
# picture, the largest thing on the page and the last to come, was first painted. The picture is
# timed as an element of its own, since on some screens only its top shows, and then it is not
# the largest thing painted.
PAINT_OBSERVER = """
window.paints = {};
new PerformanceObserver((list) => {
  for (const e of list.getEntries()) window.paints[e.name] = e.startTime;
}).observe({type: 'paint', buffered: true});
new MutationObserver((changes, observer) => {
  const picture = document.getElementById('Image1');
  if (!picture) return;
  picture.setAttribute('elementtiming', 'picture');
  observer.disconnect();
}).observe(document, {childList: true, subtree: true});
new PerformanceObserver((list) => {
  for (const e of list.getEntries())
    if (e.identifier === 'picture') window.paints.picture = e.renderTime || e.startTime;
}).observe({type: 'element', buffered: true});
"""

# Times every input event's handling from the window's capturing listener, which runs before
# the cell's own, to its bubbling one, which runs after it.
KEYSTROKE_TIMER = """
window.keystrokes = [];
let started = 0;
window.addEventListener('input', () => { started = performance.now(); }, true);
window.addEventListener('input', () => { keystrokes.push(performance.now() - started); }, false);
"""

# A typical board: the givens of the README's picture.
GIVENS = {0: "3", 4: "1", 7: "5", 9: "6", 14: "1", 17: "4", 20: "6", 22: "2", 27: "5", 30: "4",
          33: "3"}


# The least any keystroke handler, or pad tap, costs this browser on this machine: 36 bare text
# boxes whose input handler changes one word beside the box, and pad keys that put their digit
# into the focused box as the window's pad does, measured the same way as the window's.
FLOOR_PAGE = """<!DOCTYPE html><html lang="nb"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>floor</title>
<style>input { width: 44px; height: 44px; } div { display: inline-block; width: 8px; }
button { width: 44px; height: 44px; }</style>
</head><body>%s<br>%s<script>
for (const input of document.querySelectorAll('input'))
  input.addEventListener('input', () => {
    document.getElementById(input.id.replace('Text1', 'Ord')).firstChild.data = input.value;
  });
let target = document.getElementById('Text1_0');
for (const input of document.querySelectorAll('input'))
  input.addEventListener('focus', () => { target = input; });
for (const key of document.querySelectorAll('button')) {
  for (const type of ['pointerdown', 'mousedown'])
    key.addEventListener(type, (event) => event.preventDefault());
  key.addEventListener('click', () => {
    const text = key.id === 'Slett' ? '' : key.textContent;
    target.setRangeText(text, 0, target.value.length, 'end');
    target.dispatchEvent(new InputEvent('input', {bubbles: true, data: text || null,
        inputType: text ? 'insertText' : 'deleteContentBackward'}));
  });
}
</script></body></html>""" % (
    "".join('<input id="Text1_%d" inputmode="none"><div id="Ord_%d">-</div>%s'
            % (i, i, "<br>" if i % 6 == 5 else "") for i in range(36)),
    "".join('<button class="PadKey" id="Sifer_%d">%d</button>' % (d, d) for d in range(1, 7))
    + '<button class="PadKey" id="Slett">x</button>')


def sizes(site):
    def gzipped(name):
        with open(os.path.join(site, name), "rb") as f:
            return len(gzip.compress(f.read(), 9))
    return {name: gzipped(name) for name in PAGE_FILES + ASSETS}


def first_paints(driver, address, phone=None):
    """Paint times of fresh loads, wide or at the size of a touch screen, (width, height,
    scale)."""
    if phone:
        browser.emulate(driver, *phone, phone=True)
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    # A first visit every time: past the service worker's copy too.
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    observer = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                      {"source": PAINT_OBSERVER})["identifier"]
    complete, contentful = [], []
    for _ in range(LOADS + 1):  # the first load warms Chromium up and is not counted
        browser.open_page(driver, address)
        # A picture wholly below the screen's edge (on a tablet upright) is not painted at first:
        # the screen is complete with the rest.
        paints = driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const below = () => document.getElementById('Image1').getBoundingClientRect().top >=
                                innerHeight;
            (function wait() {
              if (window.paints['first-contentful-paint'] && (window.paints.picture || below()))
                done(window.paints);
              else setTimeout(wait, 10);
            })();""")
        contentful.append(paints["first-contentful-paint"])
        complete.append(max(paints["first-contentful-paint"], paints.get("picture", 0)))
    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": observer})
    if phone:
        browser.stop_emulating(driver)
    return complete[1:], contentful[1:]


def static_copy(driver, address, folder):
    """The window as loaded, saved as a plain HTML page beside the picture and the icon, with
    no script: what the browser needs to paint it, without the program."""
    browser.open_page(driver, address)
    html = driver.execute_script("""
        document.querySelector('script').remove();
        // Its policy names the page's own style sheet by its hash, and the copy's differs.
        document.querySelector('meta[http-equiv=Content-Security-Policy]').remove();
        document.querySelector('style').textContent =
            Array.from(document.styleSheets[0].cssRules, (rule) => rule.cssText).join('\\n');
        return '<!DOCTYPE html>' + document.documentElement.outerHTML;""")
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(html)


def keystrokes(driver, address):
    browser.open_page(driver, address)
    driver.execute_script(KEYSTROKE_TIMER)
    centres = driver.execute_script("""
        return Array.from({length: 36}, (_, i) => {
          const r = document.getElementById('Text1_' + i).getBoundingClientRect();
          return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)];
        });""")

    def click(chain, cell):
        chain.w3c_actions.pointer_action.move_to_location(*centres[cell]).click()
        return chain

    chain = ActionChains(driver, duration=0)
    for cell, digit in GIVENS.items():
        click(chain, cell).send_keys(digit)
    chain.perform()
    # Then a digit typed into an empty cell and taken back, over and over, in every empty cell.
    empty = [cell for cell in range(36) if cell not in GIVENS]
    while driver.execute_script("return keystrokes.length") < KEYSTROKES + len(GIVENS):
        chain = ActionChains(driver, duration=0)
        for cell in empty:
            click(chain, cell).send_keys(str(cell % 6 + 1), Keys.BACKSPACE)
        chain.perform()
    return driver.execute_script("return keystrokes")[len(GIVENS):]


# Times every tap on a pad key from the window's capturing click listener, which runs before the
# key's own, to its bubbling one, which runs after the cell's change and the window's update.
PAD_TIMER = """
window.taps = [];
let started = 0;
window.addEventListener('click', () => { started = performance.now(); }, true);
window.addEventListener('click', (event) => {
  if (event.target.classList.contains('PadKey')) taps.push(performance.now() - started);
}, false);
"""


def pad_taps(driver, address):
    """A phone's user who taps a cell, a digit on the pad, then the erase key, over and over in
    every empty cell of a typical board; the pad taps' times, and the times of the input events
    they raise (the window's part, without the browser's own change of the cell's text)."""
    browser.emulate(driver, *PHONE, phone=True)
    browser.open_page(driver, address)
    centres = driver.execute_script("""
        const centre = (id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          return [r.left + r.width / 2, r.top + r.height / 2];
        };
        const found = {};
        for (let i = 0; i < 36; ++i) found[i] = centre('Text1_' + i);
        for (const key of document.querySelectorAll('.PadKey')) found[key.id] = centre(key.id);
        return found;""")

    def tap(where):
        x, y = centres[str(where)]
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    for cell, digit in GIVENS.items():
        tap(cell)
        tap("Sifer_" + digit)
    driver.execute_script(PAD_TIMER)
    driver.execute_script(KEYSTROKE_TIMER)
    empty = [cell for cell in range(36) if cell not in GIVENS]
    while driver.execute_script("return taps.length") < PAD_TAPS:
        for cell in empty:
            tap(cell)
            tap("Sifer_%d" % (cell % 6 + 1))
            tap("Slett")
    browser.stop_emulating(driver)
    return driver.execute_script("return [taps, keystrokes]")

# In every engine alike: a script of the site's own, loaded before the page's (its policy lets
# only the site's scripts run), records the first contentful paint where the engine tells it,
# and the frame in which the picture, the largest thing on the page and the last to come, is
# first drawn: the first frame after it has loaded and decoded.
ENGINE_PROBE = """
window.paints = {};
if (window.PerformanceObserver && PerformanceObserver.supportedEntryTypes.includes('paint'))
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.paints[e.name] = e.startTime;
  }).observe({type: 'paint', buffered: true});
new MutationObserver((changes, observer) => {
  const picture = document.getElementById('Image1');
  if (!picture) return;
  observer.disconnect();
  const drawn = () => picture.decode().then(
      () => requestAnimationFrame(() => { window.paints.picture = performance.now(); }));
  if (picture.complete) drawn(); else picture.addEventListener('load', drawn, {once: true});
}).observe(document, {childList: true, subtree: true});
"""
ENGINE_LOADS = 20
ENGINE_KEYSTROKES = 400


def probed_copy(site, folder):
    """The site with ENGINE_PROBE as the first script of its page; no service worker, so that
    every load is a first visit."""
    shutil.copytree(site, folder, dirs_exist_ok=True)
    os.remove(os.path.join(folder, "service-worker.js"))
    with open(os.path.join(folder, "paint-probe.js"), "w", encoding="utf-8") as f:
        f.write(ENGINE_PROBE)
    page = os.path.join(folder, "index.html")
    with open(page, encoding="utf-8") as f:
        html = f.read()
    with open(page, "w", encoding="utf-8") as f:
        f.write(html.replace("<head>", '<head><script src="paint-probe.js"></script>', 1))


def engine_figures(session):
    """First complete paints of fresh loads, and keystrokes typed and taken back in the empty
    cells of a typical board, in one engine's browser."""
    complete = []
    for _ in range(ENGINE_LOADS + 1):  # the first load warms the browser up and is not counted
        session.load()
        paints = session.execute_async_script("""
            const done = arguments[arguments.length - 1];
            (function wait() {
              if (window.paints.picture) done(window.paints); else setTimeout(wait, 10);
            })();""")
        complete.append(max(paints["picture"], paints.get("first-contentful-paint", 0)))
    session.load()
    for cell, digit in GIVENS.items():
        session.type("Text1_%d" % cell, digit)
    session.execute_script(KEYSTROKE_TIMER)
    empty = [cell for cell in range(36) if cell not in GIVENS]
    while session.execute_script("return keystrokes.length") < ENGINE_KEYSTROKES:
        for cell in empty:
            session.type("Text1_%d" % cell, str(cell % 6 + 1))
            session.press(Keys.BACKSPACE)
    return complete[1:], session.execute_script("return keystrokes")


def engines_section(site):
    """Chromium, Firefox and WebKit, each measured as engine_figures does; Firefox and WebKit
    windowed on a virtual screen of their own, Chromium headless."""
    import engines
    from private_desktop import PrivateDesktop

    folder = tempfile.mkdtemp(prefix="sudokuhjelp-probed-")
    results = {}
    try:
        probed_copy(site, folder)
        with PrivateDesktop() as _, browser.served(folder, headers=ISOLATED) as address:
            sessions = engines.Sessions(address, reader=None)
            try:
                for engine in engines.ENGINES:
                    session = sessions.get(engine)
                    complete, typed = engine_figures(session)
                    results[engine] = {
                        "version": session.version(),
                        "first_complete_paint_ms": {"median": statistics.median(complete),
                                                    "max": max(complete),
                                                    "loads": len(complete)},
                        "keystroke_ms": {"median": statistics.median(typed),
                                         "p90": statistics.quantiles(typed, n=10)[-1],
                                         "count": len(typed)},
                        "timer_resolution_fine": session.execute_script(
                            "return crossOriginIsolated")}
                    sessions.release(engine, "light")
            finally:
                sessions.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return results


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    size = sizes(site)
    static = tempfile.mkdtemp(prefix="sudokuhjelp-static-")
    for asset in ASSETS:
        shutil.copy(os.path.join(site, asset), static)
    with browser.served(site, headers=ISOLATED) as address, browser.chromium() as driver:
        complete, contentful = first_paints(driver, address)
        upright, _ = first_paints(driver, address, phone=PHONE)
        sideways, _ = first_paints(driver, address, phone=PHONE_SIDEWAYS)
        tablet, _ = first_paints(driver, address, phone=TABLET)
        tablet_sideways, _ = first_paints(driver, address, phone=TABLET_SIDEWAYS)
        isolated = driver.execute_script("return crossOriginIsolated")
        typed = keystrokes(driver, address)
        tapped, tapped_inputs = pad_taps(driver, address)
        static_copy(driver, address, static)
    # The same window as a static page, measured the same way in a browser of its own: what
    # painting it costs this machine at its present load, whatever builds it.
    with open(os.path.join(static, "floor.html"), "w", encoding="utf-8") as f:
        f.write(FLOOR_PAGE)
    with browser.served(static, headers=ISOLATED) as address, browser.chromium() as driver:
        static_complete, _ = first_paints(driver, address)
        floor = keystrokes(driver, address + "floor.html")
        floor_taps, _ = pad_taps(driver, address + "floor.html")
    shutil.rmtree(static, ignore_errors=True)

    by_engine = engines_section(site)

    page_kib = sum(size[name] for name in PAGE_FILES) / 1024
    results = {
        "engines": by_engine,
        "gzip_bytes": size,
        "page_js_wasm_manifest_worker_gzip_kib": page_kib,
        "first_complete_paint_ms": {"median": statistics.median(complete), "max": max(complete),
                                    "loads": len(complete)},
        "first_complete_paint_upright_ms": {"median": statistics.median(upright),
                                            "max": max(upright), "loads": len(upright)},
        "first_complete_paint_sideways_ms": {"median": statistics.median(sideways),
                                             "max": max(sideways), "loads": len(sideways)},
        "first_complete_paint_tablet_upright_ms": {
            "median": statistics.median(tablet), "max": max(tablet), "loads": len(tablet)},
        "first_complete_paint_tablet_sideways_ms": {
            "median": statistics.median(tablet_sideways), "max": max(tablet_sideways),
            "loads": len(tablet_sideways)},
        "first_contentful_paint_ms_median": statistics.median(contentful),
        "static_copy_first_complete_paint_ms_median": statistics.median(static_complete),
        "keystroke_ms": {"median": statistics.median(typed),
                         "p90": statistics.quantiles(typed, n=10)[-1], "count": len(typed),
                         "timer_resolution_fine": isolated},
        "floor_keystroke_ms_median": statistics.median(floor),
        "floor_pad_tap_ms_median": statistics.median(floor_taps),
        "pad_tap_ms": {"median": statistics.median(tapped),
                       "p90": statistics.quantiles(tapped, n=10)[-1], "count": len(tapped),
                       "input_event_median": statistics.median(tapped_inputs),
                       "timer_resolution_fine": isolated},
    }
    if len(sys.argv) > 2:
        with open(sys.argv[2], "w") as f:
            json.dump(results, f, indent=2)

    # The machine's load shows how far the timings can be trusted.
    print("== the web page (headless Chromium %s; load average %.1f)"
          % (driver.capabilities.get("browserVersion", "?"), os.getloadavg()[0]))
    print("size, gzip -9:        " + ", ".join("%s %.1f KiB" % (n, size[n] / 1024)
                                             for n in PAGE_FILES + ASSETS))
    print("page + .js + .wasm + manifest + service worker: %.1f KiB gzip (target at most 150 KiB)"
          % page_kib)
    print("first complete paint: %6.1f ms median, %.1f ms at most, of %d loads "
          "(target within 150 ms); first contentful paint %.1f ms"
          % (statistics.median(complete), max(complete), len(complete),
             statistics.median(contentful)))
    for name, screen, paints in [("upright, as a phone", PHONE, upright),
                                 ("sideways, as a phone", PHONE_SIDEWAYS, sideways),
                                 ("upright, as a tablet", TABLET, tablet),
                                 ("sideways, as a tablet", TABLET_SIDEWAYS, tablet_sideways)]:
        print("  %s of %d x %d shows it: %.1f ms median, %.1f ms at most "
              "(target within 150 ms)"
              % (name, screen[0], screen[1], statistics.median(paints), max(paints)))
    print("  the same window as a static HTML page, no script: %.1f ms median"
          % statistics.median(static_complete))
    print("keystroke + DOM:      %6.3f ms median, %.3f ms at the 90th percentile, of %d "
          "(target at most 0.12 ms median)%s"
          % (results["keystroke_ms"]["median"], results["keystroke_ms"]["p90"], len(typed),
             "" if isolated else "; coarse timer: not cross-origin isolated"))
    print("  the floor, bare text boxes whose handler changes one word: %.3f ms median"
          % statistics.median(floor))
    print("pad tap + DOM:        %6.3f ms median, %.3f ms at the 90th percentile, of %d "
          "(target at most 0.2 ms median); its input event alone, as the keystroke's, %.3f ms"
          % (results["pad_tap_ms"]["median"], results["pad_tap_ms"]["p90"], len(tapped),
             results["pad_tap_ms"]["input_event_median"]))
    print("  the floor, bare text boxes and pad keys that put a digit in: %.3f ms median"
          % statistics.median(floor_taps))

    print("each engine alike, the picture's first frame and a keystroke typed and taken back "
          "(Chromium headless; Firefox and WebKit windowed on a virtual screen):")
    for engine, figures in by_engine.items():
        paint, key = figures["first_complete_paint_ms"], figures["keystroke_ms"]
        print("  %-8s %-18s first complete paint %6.1f ms median, %.1f ms at most, of %d loads "
              "(target within 150 ms); keystroke + DOM %.3f ms median, %.3f ms at the 90th "
              "percentile, of %d (target at most 0.12 ms median)%s"
              % (engine, figures["version"], paint["median"], paint["max"], paint["loads"],
                 key["median"], key["p90"], key["count"],
                 "" if figures["timer_resolution_fine"] else "; coarse timer"))


if __name__ == "__main__":
    main()
