#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, where missing. The Debian
# package's build dependencies, build-essential with them, come from debian/control itself, so that
# the test command's package build never needs one this list forgot.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config
  ca-certificates                             # npm reaches its registry over TLS
  qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 Widgets, Test and the resource compiler
  fonts-liberation                            # metric twins of Arial and Times New Roman
  xvfb xauth                                  # a virtual screen for xvfb-run and screenshots
  libbenchmark-dev                            # the benchmarks
  hyperfine                                   # times the start-up of whole processes (bench.sh)
  libx11-dev libxtst-dev libxdamage-dev x11-utils  # the keystroke probe, bench/keylat.c
  clang libclang-rt-14-dev                    # the fuzz target: libFuzzer and the sanitizers (fuzz.sh)
  desktop-file-utils appstream                # validators of the menu and software-centre entries
  dpkg-dev file                               # the Debian package's dependencies (dpkg-shlibdeps)
  lintian man-db                              # checks the Debian package and its manual page
  autopkgtest                                 # the package's tests, on it installed (debian/tests)
  devscripts                                  # hardening-check, on the packaged program
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64  # the Windows program, cross-built
  wine wine64 fonts-wine                      # runs its tests; fonts-wine has "MS Sans Serif"
  wixl msitools                               # its installer (an MSI) and the installer's test
  gir1.2-libmsi-1.0                           # the installer's summary, from Python (python3-gi)
  at-spi2-core dbus-daemon                    # the accessibility bus and its registry, on a
  python3-gi gir1.2-atspi-2.0                 # session bus of the test's own; a reader in Python
  orca python3-xlib                           # the screen reader itself, and real keys (XTest)
  emscripten                                  # the web page, compiled to WebAssembly
  chromium chromium-driver python3-selenium   # its tests, in headless Chromium through WebDriver
  firefox-esr                                 # the page in Firefox (puppeteer-core, from npm),
                                              # and Orca on it, driven by real keys
  webkit2gtk-driver                           # the page in WebKit: WebKitWebDriver, MiniBrowser
)
# npm installs Lighthouse, the web page's audit, and puppeteer-core, which drives Firefox in its
# tests; a Node.js from elsewhere may bring its own npm.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
# dpkg-checkbuilddeps (of dpkg-dev) reads debian/control's Build-Depends, every build profile's,
# and demands build-essential too.
build_deps_met() { command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps 2>/dev/null; }
[ ${#missing[@]} -eq 0 ] && build_deps_met && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq --no-install-recommends)
"${as_root[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${apt_get[@]}" install "${missing[@]}"
fi
if ! build_deps_met; then
  echo "Installing the Debian package's build dependencies, from debian/control"
  "${apt_get[@]}" build-dep ./
fi
