#!/usr/bin/env bash
# Makes the Wine prefix that the Windows tests run in, once; CTest runs this before them.
# Usage: WINEPREFIX=<folder> make-wine-prefix.sh
set -euo pipefail
: "${WINEPREFIX:?names the prefix to make}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A fresh prefix takes a while to set up; it is made once and kept, and made anew when a run
# was cut short while making it.
[ -f "$WINEPREFIX/.complete" ] && exit 0
echo "making the Wine prefix $WINEPREFIX"
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
wineboot --init
# No window manager runs on the virtual screen, so Wine manages its windows itself: it
# maximises them, and closing one does not wait for a window manager that never answers.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
# Debian's Wine does not find its own fonts ("MS Sans Serif", Tahoma) where fonts-wine puts
# them; in the prefix's font folder it does.
ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
wineserver --wait
touch "$WINEPREFIX/.complete"
