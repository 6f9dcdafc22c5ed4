#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine, with Qt's and MinGW's DLLs on
# its PATH: the Windows build's emulator for CTest (`make test-windows`).
#   scripts/wine-run.sh --prepare     makes the Wine prefix (once, quietly)
#   scripts/wine-run.sh --start|--stop  one Wine session for a test run, with
#                                       a small volume lent as drive K:
#   scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]
# KVZ_WIN_CACHE as in windows-setup.sh; WINEPREFIX defaults to a folder there.
set -euo pipefail

cache=${KVZ_WIN_CACHE:-$HOME/.cache/zelmaro-kvz}
qt=${KVZ_WIN_QT:-$cache/qt-6.4.2-mingw}
export WINEPREFIX=${WINEPREFIX:-$cache/wine}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No questions about Mono or Gecko, no menu entries on the Linux desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# A Slovak Windows, as the boards have it: Wine takes the user's and the
# system's locale (sk-SK, so Windows-1250 as the ANSI and 852 as the OEM code
# page) from the Linux locale, and the time zone from TZ. The tests' own
# LC_ALL=C.UTF-8 is meant for Linux, so it gives way here.
export LANG=sk_SK.UTF-8 LC_ALL=sk_SK.UTF-8
export TZ=${KVZ_WINE_TZ:-Europe/Bratislava}

windows_path() { local p=$1; printf 'Z:%s' "${p//\//\\}"; }
compiler=x86_64-w64-mingw32-g++-posix
gcc_dir=$(dirname "$($compiler -print-file-name=libstdc++-6.dll)")
pthread_dir=$(dirname "$($compiler -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$gcc_dir");$(windows_path "$pthread_dir")"
export QT_PLUGIN_PATH="$(windows_path "$qt/plugins")"

# A small volume for the tests of a full disk, which a Windows program cannot
# mount itself: drive K:, 24 MB, named to the tests by KVZ_SMALL_DISK.
# Mounting needs root; without it those tests are skipped.
small_disk=$cache/wine-small-disk
mount_disk() {
  [ "$(id -u)" -eq 0 ] || return 0
  mkdir -p "$small_disk"
  mountpoint -q "$small_disk" || mount -t tmpfs -o size=24m kvz-small "$small_disk" 2>/dev/null || return 0
  ln -sfn "$small_disk" "$WINEPREFIX/dosdevices/k:"
}
unmount_disk() {
  if mountpoint -q "$small_disk"; then umount "$small_disk" 2>/dev/null || true; fi
  rm -f "$WINEPREFIX/dosdevices/k:"
}

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # wineboot's status says little (a busy machine makes it give up waiting
  # for its desktop); the prefix's registry says whether it was made.
  wineboot --init >/dev/null 2>&1 || true
  wineserver --wait || true
  [ -f "$WINEPREFIX/system.reg" ] || { echo "Wine could not make its prefix $WINEPREFIX." >&2; exit 1; }
fi
case "${1:-}" in
  --prepare)
    # Wine hands no QT_* variable of the Linux environment to Windows programs:
    # the tests' platform (offscreen) is the prefix user's own variable instead,
    # with Debian's Liberation fonts (the metrics of Arial) for it to draw with.
    if ! grep -q '"QT_QPA_FONTDIR"' "$WINEPREFIX/user.reg"; then
      fonts=/usr/share/fonts/truetype/liberation
      wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
      wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(windows_path "$fonts")" /f >/dev/null 2>&1
      wineserver --wait
    fi
    # The code pages as a Slovak Windows keeps them in the registry; Wine
    # writes the same from the locale, this makes sure a prefix made before
    # has them too.
    nls='HKLM\System\CurrentControlSet\Control\Nls\CodePage'
    if ! grep -q '^"ACP"="1250"' "$WINEPREFIX/system.reg" || ! grep -q '^"OEMCP"="852"' "$WINEPREFIX/system.reg"; then
      wine reg add "$nls" /v ACP /d 1250 /f >/dev/null 2>&1
      wine reg add "$nls" /v OEMCP /d 852 /f >/dev/null 2>&1
      wineserver --wait
    fi
    if ! locale -a 2>/dev/null | grep -ix 'sk_SK\.utf-\?8' >/dev/null \
       || ! wine reg query 'HKCU\Control Panel\International' /v LocaleName 2>/dev/null | grep 'sk-SK' >/dev/null; then
      echo "Wine did not take the Slovak locale (sk_SK.UTF-8): run scripts/install-deps.sh --windows." >&2
      exit 1
    fi
    exit 0 ;;
  --start)   # Wine's server for a whole test run
    mount_disk
    # The server of --prepare lingers a few seconds; a second one refuses to start.
    timeout 60 wineserver --wait 2>/dev/null || true
    wineserver -p </dev/null >/dev/null 2>&1 || true
    exit 0 ;;
  --stop)
    wineserver -k 2>/dev/null || true
    unmount_disk
    exit 0 ;;
esac
mountpoint -q "$small_disk" && export KVZ_SMALL_DISK=K:

# Wine's desktop process, started by whichever program first needs it,
# outlives that program with its output: CTest would wait for that output to
# end until the desktop did. So the program writes to files, handed on after.
# A Qt test under Wine writes nothing to a redirected output: it is asked for
# its log in a file as well, so that CTest shows what failed.
out=$(mktemp) err=$(mktemp) log=$(mktemp)
trap 'rm -f "$out" "$err" "$log"' EXIT
case "$(basename "$1")" in
  tst_*.exe) set -- "$@" -o "$(windows_path "$log"),txt" ;;
esac
# Wine hands TZ on to Windows programs, where no Windows has it, and the C
# runtime then reads "Europe/Bratislava" as UTC: local times would go out
# with the offset +00:00. Wine keeps its clock from TZ; cmd drops it from the
# program's environment (and hands on its exit code).
program=$1
shift
case "$program" in
  /*) program=$(windows_path "$program") ;;
esac
status=0
wine cmd /c set 'TZ=&&' "$program" "$@" >"$out" 2>"$err" || status=$?
cat "$out" "$log"
cat "$err" >&2
exit "$status"
