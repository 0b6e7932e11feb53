#!/usr/bin/env bash
# Checks that the programs scripts/package.sh made are built hardened, as a distribution builds
# its own: Debian's hardening-check on the program in the Debian package, lintian's hardening
# tags, that the Debian build gave the compiler each flag once (Debian's flags and the project's
# own do not double or fight), and the Windows program's header and stack protector. Fails on any
# protection missing.
# Usage: scripts/check-hardening.sh   (after scripts/package.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
debs=(build/debian/sudokuhjelp_*_amd64.deb)
obj=build/debian/sudokuhjelp/obj-x86_64-linux-gnu  # the Debian build's own CMake build
program=$obj/window/qt/sudokuhjelp  # the same program before the package strips it
exe=build/windows/window/win32/sudokuhjelp.exe
for file in "${debs[@]}" "$program" "$exe"; do
  [ -f "$file" ] || { echo "$file is missing: run scripts/package.sh first" >&2; exit 1; }
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "${debs[0]}" "$unpacked"
# Control-flow protection is left to the check below: Debian 12's C library links its own start-up
# code (Scrt1.o, crti.o, crtn.o) without the marking, so the linker drops the program's mark, as
# it does for every program of Debian 12; marking it anyway would vouch for code that has none.
hardening-check --nocfprotection "$unpacked/usr/games/sudokuhjelp"
# The program's own code is built for it: its functions start with the landing instruction.
if objdump -d --disassemble=main "$program" | grep -A1 '<main>:' | grep endbr64 >/dev/null; then
  echo " Control flow protection of the program's own code: yes (main starts with endbr64)"
else
  echo "$program: main does not start with endbr64: not built with -fcf-protection" >&2
  exit 1
fi

# lintian's view of the same package: no hardening tag, at any level.
hardening_tags=hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-pie,hardening-no-relro
tags=$(lintian --display-info --tags "$hardening_tags" "${debs[0]}")
if [ -n "$tags" ]; then
  echo "$tags" >&2
  exit 1
fi
echo " lintian: no hardening tag"

# Each command that compiled or linked the program in the Debian build names each flag of the
# hardening, the warnings and the path mapping once: dpkg-buildflags gives most, and
# cmake/build_flags.cmake adds only those it leaves out.
doubled=$(ninja -C "$obj" -t commands window/qt/sudokuhjelp | awk '
  { delete seen
    for (i = 1; i <= NF; i++)
      if ($i ~ /^(-fstack-protector|-fstack-clash-protection|-fcf-protection|-[DU]_FORTIFY_SOURCE|-Wformat|-Werror=format-security|-Wdate-time|-ffile-prefix-map=|-Wl,-z,)/) {
        if (seen[$i]++ == 1) print "  " $i " in: " substr($0, 1, 120) "..."
      } }')
if [ -n "$doubled" ]; then
  echo "the Debian build gives these flags twice:" >&2
  echo "$doubled" >&2
  exit 1
fi
echo " Debian's build flags and the project's: each given once"

# The Windows program: ASLR with a 64-bit base, no executable data, no link time in its header,
# and the stack protector linked in (its guard and its failure handler).
echo "$exe:"
header=$(x86_64-w64-mingw32-objdump -p "$exe")
status=0
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
  if grep -qw "$flag" <<<"$header"; then echo " $flag: yes"; else echo " $flag: no" >&2; status=1; fi
done
if grep -q '^Time/Date.*1970$' <<<"$header"; then
  echo " No link time in the header: yes"
else
  echo " No link time in the header: no ($(grep '^Time/Date' <<<"$header"))" >&2
  status=1
fi
# grep reads all that nm writes: with -q it would stop at the match, and nm, cut off, fail the pipe.
if x86_64-w64-mingw32-nm "$exe" | grep -w __stack_chk_fail >/dev/null; then
  echo " Stack protected: yes"
else
  echo " Stack protected: no, __stack_chk_fail not found" >&2
  status=1
fi
exit "$status"
