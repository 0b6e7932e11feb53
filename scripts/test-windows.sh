#!/usr/bin/env bash
# Cross-builds the Windows program and its tests, checks that the program needs no DLL beside
# it, and runs the tests under Wine on a virtual screen. Fails on any failure or on a hang.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows

program=build/windows/window/win32/sudokuhjelp.exe
for dll in $(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p'); do
  case "${dll,,}" in
    kernel32.dll | user32.dll | gdi32.dll | msimg32.dll | msvcrt.dll) ;;
    *) echo "$program needs $dll beside it" >&2; exit 1 ;;
  esac
done

export WINEPREFIX="$PWD/build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A fresh prefix takes a while to set up; it is made once and kept, and made anew when a run
# was cut short while making it.
if [ ! -f "$WINEPREFIX/.complete" ]; then
  echo "== making the Wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  timeout 600 wineboot --init
  # No window manager runs on the virtual screen, so Wine manages its windows itself: it
  # maximises them, and closing one does not wait for a window manager that never answers.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
  # Debian's Wine does not find its own fonts ("MS Sans Serif", Tahoma) where fonts-wine puts
  # them; in the prefix's font folder it does.
  ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  wineserver --wait
  touch "$WINEPREFIX/.complete"
fi

echo "== Windows tests under Wine"
status=0
timeout 900 xvfb-run -a -s "-screen 0 1024x768x24" \
  sh -c 'wine "$0"; status=$?; wineserver --wait; exit $status' \
  build/windows/tests/win32/test_window_win32.exe || status=$?
if [ "$status" -eq 124 ]; then
  echo "the Windows tests did not finish in time" >&2
  wineserver --kill || true
fi
exit "$status"
