"""The web page as a site: it installs, works offline after one visit, takes a new version whole,
and keeps to its Content-Security-Policy. Each test has a Chromium of its own, so that no service
worker or cache carries over from another.

Usage: test_web_site.py SITE_FOLDER CMAKE_COMMAND
"""

import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import browser
from page import Page

SITE = None
CMAKE = None
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "window", "web")

# Set up before the page's own script: every Content-Security-Policy violation, as reported.
RECORD_VIOLATIONS = """
window.violations = [];
document.addEventListener('securitypolicyviolation',
    (e) => violations.push(e.violatedDirective + ' ' + e.blockedURI));
"""

# Resolves once the service worker of version `arguments[0]` is active, no other one installs or
# waits, and its cache is there: the only one if `arguments[1]`. Gives the names of the caches.
WAIT_FOR_VERSION = """
const [want, only, done] = arguments;
(async function wait() {
  const registration = await navigator.serviceWorker.getRegistration();
  const names = await caches.keys();
  const ours = (name) => name.endsWith(' ' + want);
  if (registration && registration.active && registration.active.state === 'activated'
      && !registration.installing && !registration.waiting
      && (only ? names.length && names.every(ours) : names.some(ours))) {
    done(names);
  } else {
    setTimeout(wait, 20);
  }
})();
"""

# Which build the page and its script come from, each read from its own file, and which build
# the script is that the page would fetch now.
BUILDS = """
const done = arguments[arguments.length - 1];
fetch('sudokuhjelp.js').then((r) => r.text()).then((script) => done([
    document.documentElement.innerHTML.includes('build 2'), window.sudokuhjelpBuild === 2,
    script.includes('sudokuhjelpBuild = 2')]));
"""


def version_of(site):
    with open(os.path.join(site, "service-worker.js"), encoding="utf-8") as f:
        return re.search(r'const VERSION = "([0-9a-f]+)"', f.read()).group(1)


def rebuild_service_worker(site):
    """Writes the service worker of a changed site, as the build does."""
    with open(os.path.join(site, "service-worker.js"), encoding="utf-8") as f:
        files = json.loads(re.search(r"const FILES = (\[.*\]);", f.read()).group(1))
    subprocess.run([CMAKE, "-DSITE_DIR=" + site,
                    "-DTEMPLATE=" + os.path.join(SOURCE, "service_worker.js.in"),
                    "-DOUTPUT=" + os.path.join(site, "service-worker.js"),
                    "-DFILES=" + ";".join(files),
                    "-P", os.path.join(SOURCE, "make_service_worker.cmake")], check=True)


class SiteTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.addCleanup(self.stack.close)
        self.driver = self.stack.enter_context(browser.chromium())
        self.driver.set_script_timeout(60)  # a service worker installs in a second or two

    def wait_for_version(self, version, only=True):
        return self.driver.execute_async_script(WAIT_FOR_VERSION, version, only)

    def assert_works(self, page):
        """Typing, the candidates, both buttons: the whole window at work."""
        for cell, digit in enumerate("12345"):
            page.type(cell, digit)
        board = page.board()
        self.assertEqual(board["labels"][6]["caption"], "456")
        page.click("Fyll_inn_knappen")
        self.assertEqual(page.board()["cells"][5]["text"], "6")
        page.click("Puss_ut_knappen")
        self.assertEqual([cell["text"] for cell in page.board()["cells"]], [""] * 36)


class Install(SiteTest):
    """One browser for both cases: neither leaves anything the other reads, and each serves the
    page at an address of its own."""

    @classmethod
    def setUpClass(cls):
        cls.browser_stack = contextlib.ExitStack()
        cls.shared_driver = cls.browser_stack.enter_context(browser.chromium())

    @classmethod
    def tearDownClass(cls):
        cls.browser_stack.close()

    def setUp(self):
        self.driver = self.shared_driver
        self.driver.set_script_timeout(60)

    def test_chromium_finds_the_page_installable(self):
        with browser.served(SITE) as address:
            Page(self.driver, address).load()
            errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            self.assertEqual(errors["installabilityErrors"], [])
            manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest["errors"], [])
            self.assertEqual(manifest["url"], address + "manifest.webmanifest")

    def test_every_icon_loads_at_its_size_and_the_maskable_one_survives_a_round_mask(self):
        with browser.served(SITE) as address:
            Page(self.driver, address).load()
            icons = self.driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                fetch('manifest.webmanifest').then((r) => r.json()).then((manifest) =>
                  Promise.all(manifest.icons.map((icon) => new Promise((resolve) => {
                    const image = new Image();
                    image.onerror = () => resolve([icon.src, null]);
                    image.onload = () => {
                      const canvas = document.createElement('canvas');
                      const size = canvas.width = canvas.height = image.naturalWidth;
                      const context = canvas.getContext('2d');
                      context.drawImage(image, 0, 0);
                      const pixels = context.getImageData(0, 0, size, image.naturalHeight).data;
                      // How far from the centre the farthest dark pixel lies, over the size;
                      // and whether every pixel is opaque.
                      let farthest = 0, opaque = true;
                      for (let i = 0; i < pixels.length; i += 4) {
                        const x = (i / 4) % size + 0.5, y = Math.floor(i / 4 / size) + 0.5;
                        if (pixels[i] < 128)
                          farthest = Math.max(farthest, Math.hypot(x - size / 2, y - size / 2));
                        opaque = opaque && pixels[i + 3] === 255;
                      }
                      resolve([icon.src, icon.sizes, icon.purpose,
                               image.naturalWidth + 'x' + image.naturalHeight,
                               farthest / size, opaque]);
                    };
                    image.src = icon.src;
                  })))).then(done);""")
        purposes = sorted(icon[2] for icon in icons)
        self.assertEqual(purposes, ["any", "any", "maskable"])
        self.assertEqual(sorted(icon[1] for icon in icons), ["192x192", "512x512", "512x512"])
        for src, sizes, purpose, natural, farthest, opaque in icons:
            with self.subTest(src):
                self.assertEqual(natural, sizes)
                self.assertTrue(opaque)
                if purpose == "maskable":  # inside the circle every mask leaves whole
                    self.assertLess(farthest, 0.4)


class Offline(SiteTest):
    def test_after_one_visit_the_page_works_with_the_server_gone_and_the_network_off(self):
        with browser.served(SITE) as address:
            Page(self.driver, address).load()
            self.wait_for_version(version_of(SITE))
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        page = Page(self.driver, address)
        page.load()
        self.assertTrue(self.driver.execute_script("return !!navigator.serviceWorker.controller"))
        self.assert_works(page)

    def make_second_build(self):
        """A copy of the site, and a function that changes it into a second build (the page and
        its script both changed, and a new service worker) and returns the new version."""
        folder = tempfile.mkdtemp(prefix="sudokuhjelp-site-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        site = os.path.join(folder, "site")
        shutil.copytree(SITE, site)

        def change():
            index = os.path.join(site, "index.html")
            with open(index, encoding="utf-8") as f:
                html = f.read()
            with open(index, "w", encoding="utf-8") as f:
                f.write(html.replace("</body>", "<!-- build 2 -->\n</body>"))
            with open(os.path.join(site, "sudokuhjelp.js"), "a", encoding="utf-8") as f:
                f.write(";window.sudokuhjelpBuild = 2;\n")
            old = version_of(site)
            rebuild_service_worker(site)
            self.assertNotEqual(version_of(site), old)
            return version_of(site)

        return site, change

    def builds(self):
        return self.driver.execute_async_script(BUILDS)

    def test_a_new_version_takes_over_whole_on_the_second_load_and_the_old_cache_goes(self):
        site, change = self.make_second_build()
        with browser.served(site) as address:
            page = Page(self.driver, address)
            page.load()
            self.wait_for_version(version_of(site))
            new = change()
            page.load()  # still the old version, whole, while the new one installs
            self.assertEqual(self.builds()[:2], [False, False])
            self.wait_for_version(new, only=False)
            page.load()
            self.assertEqual(self.builds(), [True, True, True])
            caches = self.wait_for_version(new)
            self.assertEqual([name.rsplit(" ", 1)[1] for name in caches], [new])
            self.assert_works(page)

    def test_a_page_of_the_old_version_gets_old_files_after_another_page_lets_the_new_one_in(self):
        site, change = self.make_second_build()
        with browser.served(site) as address:
            first = Page(self.driver, address)
            first.load()
            self.wait_for_version(version_of(site))
            tabs = [self.driver.current_window_handle]
            self.driver.switch_to.new_window("tab")
            tabs.append(self.driver.current_window_handle)
            second = Page(self.driver, address)
            second.load()  # of the first version, as the first tab
            new = change()
            self.driver.switch_to.window(tabs[0])
            first.load()  # the new version installs, and this page lets it take over
            self.wait_for_version(new, only=False)
            self.assertEqual(self.builds(), [False, False, False])
            # The second tab's page asks for its script again, as a page still loading does:
            # the file of its own version, though the new one answers.
            self.driver.switch_to.window(tabs[1])
            self.assertEqual(self.builds(), [False, False, False])
            self.assert_works(second)
            second.load()
            self.assertEqual(self.builds(), [True, True, True])
            self.driver.switch_to.window(tabs[0])
            first.load()
            self.assertEqual(self.builds(), [True, True, True])
            caches = self.wait_for_version(new)
            self.assertEqual([name.rsplit(" ", 1)[1] for name in caches], [new])


class ContentSecurityPolicy(SiteTest):
    def test_a_page_load_and_its_use_break_no_rule_and_an_inline_script_is_refused(self):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": RECORD_VIOLATIONS})
        with browser.served(SITE) as address:
            page = Page(self.driver, address)
            page.load()
            self.wait_for_version(version_of(SITE))
            self.assert_works(page)
            page.click("Fyll_inn_knappen")  # nothing left to fill: the message, and OK
            self.assertTrue(page.message()["open"])
            page.close_message()
            self.assertEqual(self.driver.execute_script("return violations"), [])
            # The policy is in force: a script written into the page does not run.
            ran = self.driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                const script = document.createElement('script');
                script.textContent = 'window.inlineRan = true;';
                document.body.appendChild(script);
                setTimeout(() => done(window.inlineRan === true), 100);""")
            self.assertFalse(ran)
            self.assertEqual(self.driver.execute_script("return violations"),
                             ["script-src-elem inline"])


class Scripts(unittest.TestCase):
    """The scripts as files: read, with no browser."""

    def test_the_scripts_hold_no_eval_or_function_constructor(self):
        dynamic = re.compile(r"\beval\s*\(|\bnew\s+Function\b|\bFunction\s*\(|"
                             r"\bset(?:Timeout|Interval)\s*\(\s*['\"`]")
        for name in ["sudokuhjelp.js", "service-worker.js"]:
            with self.subTest(name):
                with open(os.path.join(SITE, name), encoding="utf-8") as f:
                    found = [m.group(0) for m in dynamic.finditer(f.read())]
                self.assertEqual(found, [])


def main():
    global SITE, CMAKE
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SITE, CMAKE = sys.argv[1], sys.argv[2]
    program = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() and program.result.testsRun else 1)


if __name__ == "__main__":
    main()
