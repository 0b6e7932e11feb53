"""The desktop page as pictures, to compare pixel for pixel with the ones kept beside this file.

Usage: desktop_shots.py SITE_FOLDER   writes the kept pictures again from that site's page.
"""

import base64
import os
import sys

import browser

FOLDER = os.path.dirname(os.path.abspath(__file__))
# Two desktop screens: a large one, and the smallest that still shows the window as laid out.
SCREENS = [(1280, 1024), (800, 800)]
# A few givens and a fill step: captions of every kind, bold, coloured and centred.
GIVENS = [(0, "3"), (4, "1"), (7, "5"), (9, "6"), (14, "1"), (17, "4"), (20, "6"), (22, "2"),
          (27, "5"), (30, "4"), (33, "3")]


def kept_picture(width, height):
    return os.path.join(FOLDER, "desktop-%dx%d.png" % (width, height))


def shot(driver, address, width, height):
    """The page at width x height, one device pixel to one, with the givens typed, the fill
    button clicked and no focus anywhere (a caret blinks); PNG bytes."""
    browser.emulate(driver, width, height, 1, phone=False)
    browser.open_page(driver, address)
    for cell, text in GIVENS:
        browser.type_keys(driver, "Text1_%d" % cell, text)
    browser.click(driver, "Fyll_inn_knappen")
    driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        document.activeElement.blur();
        document.getElementById('Image1').decode().then(() => requestAnimationFrame(done));""")
    data = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
    return base64.b64decode(data)


def differing_pixels(driver, first, second):
    """How many pixels differ between two PNG pictures of one size, as the browser decodes them;
    None if their sizes differ."""
    return driver.execute_async_script("""
        const [first, second, done] = arguments;
        const pixels = (data) => {
          const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
          return createImageBitmap(new Blob([bytes], {type: 'image/png'})).then((image) => {
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            return context.getImageData(0, 0, image.width, image.height);
          });
        };
        Promise.all([pixels(first), pixels(second)]).then(([a, b]) => {
          if (a.width !== b.width || a.height !== b.height) return done(null);
          let differing = 0;
          for (let i = 0; i < a.data.length; i += 4) {
            if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] ||
                a.data[i + 2] !== b.data[i + 2]) ++differing;
          }
          done(differing);
        });""", base64.b64encode(first).decode(), base64.b64encode(second).decode())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with browser.served(sys.argv[1]) as address, browser.chromium() as driver:
        driver.set_script_timeout(60)
        for width, height in SCREENS:
            with open(kept_picture(width, height), "wb") as f:
                f.write(shot(driver, address, width, height))
            print("wrote", kept_picture(width, height))


if __name__ == "__main__":
    main()
