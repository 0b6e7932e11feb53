#!/usr/bin/env python3
"""The documentation check on small trees of its own: it passes a whole tree and fails, naming the
fault, on a linked page or picture that is missing and on a script that no page describes."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_docs.py")

# A tree in which everything holds: the README links a page and shows a picture, the page names
# the one script.
WHOLE = {
    "README.md": "# Name\n![The window](docs/screenshot.png)\n[Testing](docs/testing.md#top)\n"
                 "[Elsewhere](https://example.org/x.md)\n",
    "docs/testing.md": "What the tests are for. `scripts/test.sh` runs them.\n",
    "docs/screenshot.png": "",
    "scripts/test.sh": "#!/bin/sh\n",
}


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True,
                                timeout=60)
        return result.returncode, result.stdout


class CheckDocs(unittest.TestCase):
    def test_whole_tree_passes(self):
        self.assertEqual(run_check(WHOLE), (0, "every linked page exists, and every script is "
                                               "described\n"))

    def test_faults_are_found_and_named(self):
        cases = {
            "a linked page missing": (
                {"README.md": WHOLE["README.md"] + "[Packaging](docs/packaging.md)\n"},
                "README.md links to docs/packaging.md"),
            "a shown picture missing": (
                {"docs/testing.md": WHOLE["docs/testing.md"] + '<img src="web.png" alt="">\n'},
                "docs/testing.md links to web.png"),
            "a script no page names": (
                {"scripts/soak.sh": ""}, "scripts/soak.sh is described neither"),
            "a script named only inside another's name": (
                {"scripts/soak.sh": "", "docs/testing.md": "`scripts/soak.sh-old` and "
                 "`scripts/test.sh`\n"}, "scripts/soak.sh is described neither"),
        }
        for name, (change, fault) in cases.items():
            with self.subTest(name):
                code, out = run_check({**WHOLE, **change})
                self.assertEqual(code, 1, out)
                self.assertIn(fault, out)


if __name__ == "__main__":
    unittest.main()
