"""Audits the web page with Lighthouse, on its mobile and desktop presets, served on the loopback
and opened in Debian's headless Chromium. Fails if any category scores under 100.

Usage: lighthouse.py SITE_FOLDER LIGHTHOUSE_COMMAND REPORT_FOLDER
"""

import json
import os
import statistics
import subprocess
import sys

import browser

CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
PRESETS = {"mobile": [], "desktop": ["--preset=desktop"]}
# Lighthouse's launcher adds its own quiet flags; no sandbox, as the tests may run as root.
RETRIES = 4  # five runs in all, as Lighthouse advises for a median
CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox"]


def points(score):
    """The score as Lighthouse shows it, 0 to 100; 0 for a category it could not score."""
    return round((score or 0) * 100)


def audit(lighthouse, address, preset, report):
    subprocess.run(
        [lighthouse, address, "--quiet", "--output=json", "--output-path=" + report,
         "--only-categories=" + ",".join(CATEGORIES), "--max-wait-for-load=30000",
         "--chrome-flags=" + " ".join(CHROMIUM_FLAGS)] + PRESETS[preset],
        check=True, timeout=180, env=dict(os.environ, CHROME_PATH=browser.CHROMIUM))
    with open(report, encoding="utf-8") as f:
        result = json.load(f)
    if result.get("runtimeError"):
        raise RuntimeError("%s: %s" % (preset, result["runtimeError"]))
    scores = {name: result["categories"][name]["score"] for name in CATEGORIES}
    # Where points went: every scored audit short of full marks, with its title.
    failing = sorted({"%s: %s" % (name, result["audits"][ref["id"]]["title"])
                      for name in CATEGORIES
                      for ref in result["categories"][name]["auditRefs"]
                      if ref["weight"] > 0 and result["audits"][ref["id"]]["score"] is not None
                      and result["audits"][ref["id"]]["score"] < 1})
    return scores, failing


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    site, lighthouse, reports = sys.argv[1:4]
    os.makedirs(reports, exist_ok=True)
    ok = True
    with browser.served(site) as address:
        for preset in PRESETS:
            report = os.path.join(reports, preset + ".json")
            scores, failing = audit(lighthouse, address, preset, report)
            # Performance is timed on this machine, and a busy one slows every page; as
            # Lighthouse advises, a shortfall there alone is judged by the median of five runs.
            if points(scores["performance"]) < 100 and all(
                    points(scores[name]) == 100 for name in CATEGORIES[1:]):
                runs = [scores["performance"]] + [
                    audit(lighthouse, address, preset, report)[0]["performance"]
                    for _ in range(RETRIES)]
                scores["performance"] = statistics.median(runs)
                print("Lighthouse, %s: performance of %d runs %s; the median counts" % (
                    preset, len(runs), ", ".join(str(points(run)) for run in runs)))
            print("Lighthouse, %-7s %s   (%s)" % (preset + ":", "  ".join(
                "%s %s" % (name, points(score)) for name, score in scores.items()), report))
            for line in failing:
                print("  short of full marks: " + line)
            ok = ok and all(points(score) == 100 for score in scores.values())
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
