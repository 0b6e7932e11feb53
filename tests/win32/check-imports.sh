#!/usr/bin/env bash
# Checks that a cross-built program needs no DLL beside it: it may import only Windows' own.
# Usage: check-imports.sh <objdump> <program.exe>
set -euo pipefail
objdump=$1
program=$2
dlls=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
[ -n "$dlls" ] || { echo "$program: no imports read; is it a Windows program?" >&2; exit 1; }
status=0
for dll in $dlls; do
  case "${dll,,}" in
    kernel32.dll | user32.dll | gdi32.dll | msimg32.dll | msvcrt.dll) ;;
    oleacc.dll | oleaut32.dll | ole32.dll) ;;  # answer screen readers
    comctl32.dll) ;;  # hooks a cell's painting (window subclassing)
    advapi32.dll) ;;  # the stack protector seeds its guard from the system's random numbers
    *) echo "$program needs $dll beside it" >&2; status=1 ;;
  esac
done
[ "$status" -eq 0 ] && echo "$program imports only Windows' own DLLs:" $dlls
exit "$status"
