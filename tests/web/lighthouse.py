"""Audits the web page with Lighthouse, on its mobile and desktop presets, served on the loopback
and opened in Debian's headless Chromium.

Fails if accessibility, best practices or SEO score under 100, or if any of the performance audits
that do not time anything finds fault: they judge what the page is (its bytes, its scripts, what
blocks its rendering), which no busy machine changes. The performance score itself is a timing,
taken on this machine while whatever else runs: it is printed, the median of RUNS audits with the
load average beside it, and never fails the run. Judge it on a quiet machine.

Usage: lighthouse.py [--runs N] SITE_FOLDER LIGHTHOUSE_COMMAND REPORT_FOLDER
"""

import argparse
import json
import os
import statistics
import subprocess
import sys

import browser

CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
ASSERTED = ["accessibility", "best-practices", "seo"]
PRESETS = {"mobile": [], "desktop": ["--preset=desktop"]}
# Lighthouse's launcher adds its own quiet flags; no sandbox, as the tests may run as root.
CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox"]

# Performance audits that time nothing, and what each finds fault with. An audit that lists what
# it found fails on any item: Lighthouse's own score for such an audit weighs the item by its
# simulated savings in time, which a loaded machine changes. Those that measure the page as a
# whole fail below full marks: their score depends on bytes or elements alone. Left out, as they
# judge the server and not the page: text compression and cache lifetimes (the tests' server
# sends every file as it is, never to be cached).
UNTIMED_LISTS = {
    "render-blocking-resources": "resources that hold back the first paint",
    "unminified-css": "style sheets not minified",
    "unminified-javascript": "scripts not minified",
    "unused-css-rules": "style sheets mostly unused",
    "unused-javascript": "scripts mostly unused",
    "duplicated-javascript": "modules bundled twice",
    "legacy-javascript": "polyfills for old browsers",
    "uses-optimized-images": "images that compress better",
    "modern-image-formats": "images in an old format",
    "uses-responsive-images": "images larger than shown",
    "efficient-animated-content": "animated GIFs",
    "font-display": "web fonts that hide text while they load",
    "unsized-images": "images without a width and a height",
    "redirects": "redirects before the page",
}
UNTIMED_WHOLE = {
    "total-byte-weight": "the page's bytes in all",
    "dom-size": "the number of elements",
}


def points(score):
    """The score as Lighthouse shows it, 0 to 100; 0 for a category it could not score."""
    return round((score or 0) * 100)


def load_average():
    with open("/proc/loadavg", encoding="ascii") as f:
        return " ".join(f.read().split()[:3])


def audit(lighthouse, address, preset, report):
    """One Lighthouse run: the categories' scores, the untimed audits' faults, and those it could
    not judge."""
    subprocess.run(
        [lighthouse, address, "--quiet", "--output=json", "--output-path=" + report,
         "--only-categories=" + ",".join(CATEGORIES), "--max-wait-for-load=30000",
         "--chrome-flags=" + " ".join(CHROMIUM_FLAGS)] + PRESETS[preset],
        check=True, timeout=600, env=dict(os.environ, CHROME_PATH=browser.CHROMIUM))
    with open(report, encoding="utf-8") as f:
        result = json.load(f)
    if result.get("runtimeError"):
        raise RuntimeError("%s: %s" % (preset, result["runtimeError"]))
    scores = {name: result["categories"][name]["score"] for name in CATEGORIES}
    faults, unjudged = [], []
    for name, what in UNTIMED_LISTS.items():
        found = result["audits"].get(name)
        if found is None:
            faults.append("%s: not in Lighthouse's report" % name)
            continue
        items = (found.get("details") or {}).get("items") or []
        if found["scoreDisplayMode"] == "error":
            # Lighthouse 12.2 reads render-blocking resources from a trace event that Debian's
            # Chromium 156 no longer writes; it says so, and judges nothing.
            unjudged.append("%s (%s)" % (name, found.get("errorMessage")))
        elif items:
            faults.append("%s: %s: %s" % (name, what, ", ".join(
                str(item.get("url") or item.get("node", {}).get("snippet") or item)
                for item in items)))
    for name, what in UNTIMED_WHOLE.items():
        found = result["audits"].get(name)
        if found is None or found["score"] is None or found["score"] < 1:
            faults.append("%s: %s, %s" % (name, what, found and found.get("displayValue")))
    # Where the asserted categories lost points: every scored audit short of full marks.
    faults += sorted({"%s: %s" % (name, result["audits"][ref["id"]]["title"])
                      for name in ASSERTED
                      for ref in result["categories"][name]["auditRefs"]
                      if ref["weight"] > 0 and result["audits"][ref["id"]]["score"] is not None
                      and result["audits"][ref["id"]]["score"] < 1})
    return scores, faults, unjudged


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--runs", type=int, default=5,
                        help="audits for the median of the timed performance score")
    parser.add_argument("site")
    parser.add_argument("lighthouse")
    parser.add_argument("reports")
    arguments = parser.parse_args()
    os.makedirs(arguments.reports, exist_ok=True)
    ok = True
    with browser.served(arguments.site) as address:
        for preset in PRESETS:
            report = os.path.join(arguments.reports, preset + ".json")
            before = load_average()
            scores, faults, unjudged = audit(arguments.lighthouse, address, preset, report)
            timed = [scores["performance"]] + [
                audit(arguments.lighthouse, address, preset, report)[0]["performance"]
                for _ in range(arguments.runs - 1)]
            print("Lighthouse, %-7s %s   (%s)" % (preset + ":", "  ".join(
                "%s %s" % (name, points(scores[name])) for name in ASSERTED), report))
            judged = len(UNTIMED_LISTS) + len(UNTIMED_WHOLE) - len(unjudged)
            print("  untimed performance audits: %d judged, %s" % (
                judged, "no fault" if not faults else "faults below"))
            for line in unjudged:
                print("  not judged by Lighthouse: " + line)
            print("  performance (timed; a figure, never a failure): median %d of %d run%s (%s);"
                  " load average %s before, %s after" % (
                      points(statistics.median(timed)), len(timed), "s" * (len(timed) > 1),
                      ", ".join(str(points(run)) for run in timed), before, load_average()))
            for line in faults:
                print("  fault: " + line)
            ok = ok and not faults and all(points(scores[name]) == 100 for name in ASSERTED)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
