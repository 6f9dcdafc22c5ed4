#!/usr/bin/env bash
# The Windows installer as a new user meets it, in a Wine prefix of its own:
# a silent install, the program's data in AppData (a kept copy and a journal),
# a silent uninstall that keeps them, a new install over them, and at last an
# uninstall with /ODSTRANIT_DATA that removes them. `make test-windows` runs
# it on the installer it builds (test windows_installer).
#
#   scripts/check-windows-installer.sh SETUP.exe DATA_FOLDER
# DATA_FOLDER is the program's folder below AppData\Roaming, e.g.
# "Tarvelon\zelmaro-kvz".
set -euo pipefail

setup=$(realpath "$1")
data_folder=${2//\\//}
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=sk_SK.UTF-8 LC_ALL=sk_SK.UTF-8
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
# Each step waits for every process of the prefix: the uninstaller runs on as
# a copy of itself.
run() { wine "$@" >/dev/null 2>&1 || true; wineserver --wait; }

wineboot --init >/dev/null 2>&1 || true
wineserver --wait || true
[ -f "$WINEPREFIX/system.reg" ] || fail "Wine could not make its prefix"
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")
data=$appdata/$data_folder
[ -d "$appdata" ] || fail "no AppData folder in the new prefix"

uninstaller() { find "$WINEPREFIX/drive_c" -path '*/Zelmaro KVZ/Uninstall.exe' | head -n1; }

run "$setup" /S
program=$(uninstaller)
[ -n "$program" ] || fail "the silent install left no Uninstall.exe"
[ -f "$(dirname "$program")/kvz.exe" ] || fail "the silent install left no kvz.exe"

# What the program keeps for the board: a copy of an unsaved generator and
# the journal of one never saved.
mkdir -p "$data/dennik"
echo kópia >"$data/zaloha.kvzz"
echo denník >"$data/dennik/novy.kvzj"

run "$program" /S
[ ! -e "$program" ] || fail "the silent uninstall left the program"
[ -f "$data/zaloha.kvzz" ] && [ -f "$data/dennik/novy.kvzj" ] \
  || fail "the silent uninstall removed the kept copy or the journal"

run "$setup" /S
program=$(uninstaller)
[ -n "$program" ] || fail "the second install left no Uninstall.exe"
[ -f "$data/zaloha.kvzz" ] && [ -f "$data/dennik/novy.kvzj" ] \
  || fail "installing again removed the kept copy or the journal"
run "$setup" /S
[ -f "$data/zaloha.kvzz" ] || fail "installing over the installed program removed the kept copy"

run "$program" /S /ODSTRANIT_DATA
[ ! -e "$program" ] || fail "the uninstall with /ODSTRANIT_DATA left the program"
[ ! -e "$data" ] || fail "/ODSTRANIT_DATA left the program's folder in AppData"
echo "The installer keeps the kept copies and journals through uninstall and reinstall; /ODSTRANIT_DATA removes them."
