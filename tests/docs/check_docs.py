#!/usr/bin/env python3
"""Checks that the documentation holds together: every file that README.md, CONTRIBUTING.md or a
page in docs/ links to or shows exists, and every script in scripts/ is named (as scripts/NAME) in
README.md or a page in docs/, so that none is left for a reader to guess at.

Usage: check_docs.py [ROOT]   (default: the repository this file is in)
Prints each fault and exits 1 if there is any.
"""

import pathlib
import re
import sys

# A Markdown link or picture, [text](target) or ![alt](target), and an HTML src or href.
LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)|(?:src|href)=\"([^\"]+)\"")


def local_targets(text):
    """The targets of the links in a Markdown text that point into the repository."""
    for match in LINK.finditer(text):
        target = match.group(1) or match.group(2)
        if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.I) or target.startswith("#"):
            continue  # a web address, mail or a place on the same page
        yield target.split("#", 1)[0]


def faults(root):
    pages = [root / "README.md", root / "CONTRIBUTING.md"] + sorted((root / "docs").glob("*.md"))
    found = []
    for page in pages:
        if not page.is_file():
            if page.name == "README.md":
                found.append("README.md is missing")
            continue
        for target in local_targets(page.read_text(encoding="utf-8")):
            if not (page.parent / target).exists():
                found.append(f"{page.relative_to(root)} links to {target}, which does not exist")

    described = [root / "README.md"] + sorted((root / "docs").glob("*.md"))
    words = "\n".join(p.read_text(encoding="utf-8") for p in described if p.is_file())
    for script in sorted((root / "scripts").iterdir()):
        if script.is_file() and not re.search(
                r"(?<![\w.-])scripts/" + re.escape(script.name) + r"(?![\w.-])", words):
            found.append(f"scripts/{script.name} is described neither in README.md nor in docs/")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    found = faults(root.resolve())
    for fault in found:
        print(fault)
    if not found:
        print("every linked page exists, and every script is described")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
