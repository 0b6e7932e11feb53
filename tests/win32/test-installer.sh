#!/usr/bin/env bash
# Installs the Windows installer as a user would, silently under Wine in a fresh copy of the
# tests' prefix: first an older version, then this one (an upgrade), then this one again, as the
# same file and built anew. Checks the files, the entry under installed apps, the Start-menu
# shortcut and the program it starts; then uninstalls through that entry and checks that nothing
# is left.
# Usage: WINEPREFIX=<the tests' prefix> test-installer.sh <version> <installer.msi> <program.exe>
#          <check_installed_program.exe> <licence> <icon.ico>   (on a display: xvfb-run)
set -euo pipefail
version=$1 msi=$2 program=$3 checker=$4 licence=$5 icon=$6
here=$(dirname "$0")
: "${WINEPREFIX:?names the prefix of the Windows tests, which is copied}"

scratch=$(mktemp -d)
prefix=$scratch/prefix
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
cp -a "$WINEPREFIX" "$prefix"
# No menu entries of the Linux desktop for what is installed in the prefix.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
run() {  # a Windows command, to its end and the end of every process it started
  local status=0
  wine "$@" || status=$?
  wineserver --wait
  return "$status"
}

# The entries under installed apps named Sudokuhjelp, one a line: version|publisher|uninstall.
entries() {
  for hive in HKLM HKCU; do
    wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null ||
      true
  done | tr -d '\r' | awk -F '    ' '
    function flush() {
      if (name == "Sudokuhjelp") print version "|" publisher "|" uninstall
      name = version = publisher = uninstall = ""
    }
    /^HKEY_/ { flush() }
    $2 == "DisplayName" { name = $4 }
    $2 == "DisplayVersion" { version = $4 }
    $2 == "Publisher" { publisher = $4 }
    $2 == "UninstallString" { uninstall = $4 }
    END { flush() }'
}
expect_one_entry() {  # version
  local found
  found=$(entries)
  [ "$(printf '%s' "$found" | grep -c .)" -eq 1 ] ||
    { fail "want one entry of version $1 under installed apps, found: ${found:-none}"; return; }
  [ "${found%%|*}" = "$1" ] || fail "the entry shows version ${found%%|*}, want $1"
  case $found in
    *"|The Sudokuhjelp developers|"*) ;;
    *) fail "the entry names no publisher: $found" ;;
  esac
}

shopt -s nullglob
installed() { printf '%s\n' "$prefix"/drive_c/users/*/AppData/Local/Programs/Sudokuhjelp; }
shortcuts() { printf '%s\n' "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Sudokuhjelp.lnk; }

# An older version, whose program is another file, so that the upgrade shows in the files.
"$here/../../packaging/windows/make-msi.sh" 0.9.0 "$checker" "$licence" "$icon" "$scratch/old.msi"
run msiexec /i "$scratch/old.msi" /qn || fail "the older installer fails: $?"
expect_one_entry 0.9.0

run msiexec /i "$msi" /qn || fail "the upgrade fails: $?"
expect_one_entry "$version"
folder=$(installed)
cmp -s "$folder/sudokuhjelp.exe" "$program" || fail "after the upgrade the program is not this version's"

run msiexec /i "$msi" /qn || fail "installing the same installer again fails: $?"
expect_one_entry "$version"
# An installer of the same version built from files that differ carries a product code of its
# own: it replaces the installed one too, rather than going in beside it.
{ cat "$licence"; printf '\r\n'; } >"$scratch/LICENSE.txt"
"$here/../../packaging/windows/make-msi.sh" "$version" "$program" "$scratch/LICENSE.txt" "$icon" \
  "$scratch/again.msi"
run msiexec /i "$scratch/again.msi" /qn || fail "a rebuilt installer of the same version fails: $?"
expect_one_entry "$version"

# The program as its user meets it: from the Start menu, on the window.
run "$checker" "$version" || fail "check_installed_program"

uninstall=$(entries | cut -d '|' -f 3)
if [ -n "$uninstall" ]; then
  # The entry's own command, as the list of installed apps runs it, without questions.
  read -r -a command <<<"$uninstall"
  run "${command[@]}" /qn || fail "the uninstaller fails: $?"
else
  fail "the entry has no uninstall command"
fi
[ -z "$(entries)" ] || fail "an entry is left under installed apps: $(entries)"
[ -z "$(installed)" ] || fail "the program's folder is left: $(installed)"
[ -z "$(shortcuts)" ] || fail "the Start-menu shortcut is left: $(shortcuts)"
! wine reg query 'HKCU\Software\Sudokuhjelp' >/dev/null 2>&1 || fail "HKCU\\Software\\Sudokuhjelp is left"

[ $failures -eq 0 ] || exit 1
echo "installed, upgraded, started from the Start menu and uninstalled"
