"""The web page's memory around a clear: the WebAssembly memory and the page's JavaScript heap at
start, after pasting 1,000,000 characters into five cells, and after "Puss ut"; then the same
again, to show that the WebAssembly memory, which a browser never shrinks, is reused.

Usage: memory_after_clear_web.py SITE_FOLDER
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "web"))

import browser  # noqa: E402
from page import Page  # noqa: E402

CELLS = [0, 7, 14, 21, 28]
TEXT = "x" * 500000 + "4" + "x" * 499999  # a digit, so the candidates are computed from it


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with browser.served(sys.argv[1]) as address, \
            browser.chromium([browser.PRECISE_MEMORY]) as driver:
        page = Page(driver, address)
        page.load()
        page.allow_clipboard()
        driver.execute_cdp_cmd("HeapProfiler.enable", {})
        rows = [("start", browser.memory_in_use(driver))]
        for round_number in (1, 2):
            for cell in CELLS:
                page.paste(cell, TEXT)
            board = page.board()
            if any(len(board["cells"][cell]["text"]) != len(TEXT) for cell in CELLS):
                sys.exit("a paste did not arrive")
            rows.append(("round %d: five cells of 1,000,000 characters" % round_number,
                         browser.memory_in_use(driver)))
            page.click("Puss_ut_knappen")
            if any(cell["text"] for cell in page.board()["cells"]):
                sys.exit("the clear left text behind")
            rows.append(("round %d: after \"Puss ut\"" % round_number, browser.memory_in_use(driver)))
    print("web page: WebAssembly memory and JavaScript heap in use")
    for name, (wasm, js) in rows:
        print("  %-46s WebAssembly %6.1f MB, JavaScript %6.1f MB" % (name, wasm, js))
    reused = rows[4][1][0] == rows[2][1][0]
    print("  the second round %s the WebAssembly memory the first one grew" %
          ("reused" if reused else "grew past"))


if __name__ == "__main__":
    main()
