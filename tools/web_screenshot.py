"""Screenshots of the web page in headless Chromium, with a few givens typed in.

Usage: web_screenshot.py SITE_FOLDER OUT.png WIDTH HEIGHT SCALE [--touch]
                         [CELL=TEXT | fill | MEDIA:VALUE ...]
A screen below 800 across or 600 down, or any with --touch (a tablet), is shown as a touch screen
shows it: touch, and a device pixel ratio of SCALE. "fill" clicks "Fyll inn sikre"; a media
feature such as prefers-color-scheme:dark or forced-colors:active is emulated.
"""

import base64
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

import browser  # noqa: E402


def main():
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    site, out = sys.argv[1], sys.argv[2]
    width, height, scale = int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
    rest = sys.argv[6:]
    touch = bool(rest) and rest[0] == "--touch"
    rest = rest[touch:]
    media = [dict(zip(("name", "value"), a.split(":", 1))) for a in rest if ":" in a]
    actions = [a for a in rest if ":" not in a]
    with browser.served(site) as address, browser.chromium() as driver:
        browser.emulate(driver, width, height, scale,
                        phone=touch or width < 800 or height < 600)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": media})
        browser.open_page(driver, address)
        for action in actions:
            if action == "fill":
                driver.find_element("id", "Fyll_inn_knappen").click()
                continue
            cell, text = action.split("=", 1)
            driver.find_element("id", "Text1_%s" % cell).send_keys(text)
        # The picture drawn and the focus in a cell nobody typed into, as after a first look.
        driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            document.getElementById('Text1_35').focus();
            document.getElementById('Image1').decode().then(() => requestAnimationFrame(done));""")
        shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
    with open(out, "wb") as f:
        f.write(base64.b64decode(shot))


if __name__ == "__main__":
    main()
