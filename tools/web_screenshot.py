"""Screenshots of the web page in headless Chromium, with a few givens typed in.

Usage: web_screenshot.py SITE_FOLDER OUT.png WIDTH HEIGHT SCALE [--touch | --zoomed]
                         [CELL=TEXT | fill | why=CELL | MEDIA:VALUE ...]
A screen below 800 across or 600 down, or any with --touch (a tablet), is shown as a touch screen
shows it: touch, and a device pixel ratio of SCALE. With --zoomed it is a desktop browser's
window zoomed to SCALE (a mouse, a classic scroll bar), and the picture shows the whole page as
it scrolls down, screen after screen. "fill" clicks "Fyll inn sikre"; "why=CELL", last, asks the
cell why (Alt+H) and shows the page with its bubble open; a media feature such as
prefers-color-scheme:dark or forced-colors:active is emulated.
"""

import base64
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

import browser  # noqa: E402
from page import Keys, Page  # noqa: E402


# The screens of a page scrolled down one after another, joined in one PNG (base64): Chromium's
# own capture beyond the viewport lays the page out anew without the scroll bar.
_JOIN = """
const [shots, tops, height, done] = arguments;
Promise.all(shots.map((data) => createImageBitmap(new Blob(
    [Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], {type: 'image/png'})))).then((images) => {
  const scale = images[0].height / innerHeight;
  const canvas = new OffscreenCanvas(images[0].width, Math.round(height * scale));
  const context = canvas.getContext('2d');
  images.forEach((image, i) => context.drawImage(image, 0, Math.round(tops[i] * scale)));
  return canvas.convertToBlob({type: 'image/png'});
}).then((blob) => blob.arrayBuffer()).then((buffer) => {
  let text = '';
  for (const byte of new Uint8Array(buffer)) text += String.fromCharCode(byte);
  done(btoa(text));
});
"""


def whole_page(driver):
    height, view = driver.execute_script(
        "return [document.documentElement.scrollHeight, innerHeight]")
    shots, tops = [], []
    for top in range(0, height, view):
        top = driver.execute_script(
            "scrollTo(0, arguments[0]); return new Promise((done) =>"
            " requestAnimationFrame(() => requestAnimationFrame(() => done(scrollY))))",
            min(top, height - view))
        tops.append(top)
        shots.append(driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"])
    driver.set_script_timeout(30)
    return driver.execute_async_script(_JOIN, shots, tops, height)


def main():
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    site, out = sys.argv[1], sys.argv[2]
    width, height, scale = int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
    rest = sys.argv[6:]
    touch = bool(rest) and rest[0] == "--touch"
    zoomed = bool(rest) and rest[0] == "--zoomed"
    rest = rest[touch or zoomed:]
    media = [dict(zip(("name", "value"), a.split(":", 1))) for a in rest if ":" in a]
    actions = [a for a in rest if ":" not in a]
    with browser.served(site) as address, browser.chromium() as driver:
        browser.emulate(driver, width, height, scale,
                        phone=not zoomed and (touch or width < 800 or height < 600))
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": media})
        browser.open_page(driver, address)
        asked = None
        for action in actions:
            if action == "fill":
                driver.find_element("id", "Fyll_inn_knappen").click()
                continue
            cell, text = action.split("=", 1)
            if cell == "why":
                asked = "Text1_%s" % text
                continue
            driver.find_element("id", "Text1_%s" % cell).send_keys(text)
        # The picture drawn and the focus in a cell nobody typed into, as after a first look; or
        # in the cell asked why, its caret hidden, the question open.
        driver.execute_async_script("""
            const [asked, done] = arguments;
            const cell = document.getElementById(asked || 'Text1_35');
            if (asked) cell.style.caretColor = 'transparent';
            cell.focus();
            document.getElementById('Image1').decode().then(() => requestAnimationFrame(done));""",
            asked)
        if asked:
            Page(driver, address).press_with(Keys.ALT, "h")
            driver.execute_async_script(
                "requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
        if zoomed:
            shot = whole_page(driver)
    with open(out, "wb") as f:
        f.write(base64.b64decode(shot))


if __name__ == "__main__":
    main()
