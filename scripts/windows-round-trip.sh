#!/usr/bin/env bash
# The installed Windows program as a board meets it, under Wine on a virtual
# display, in a Wine prefix and a home folder of its own:
#   install silently, start, New, draw (START/STOP), Save to a path with "č"
#   and blanks, draw again without saving, kill the program, start it again
#   and answer "Áno" to the restore: the draws are back; kill it again,
#   uninstall silently, install again: the kept copy and the journals are
#   still there and the restore is offered once more.
# Keys drive the window as a user's keyboard would (a Slovak layout, so that
# "č" is typed as it is on a Slovak keyboard); the journals say what was drawn
# and restored. A screenshot of each step is kept in SHOTS.
#
#   scripts/windows-round-trip.sh SETUP.exe DATA_FOLDER [SHOTS]
# DATA_FOLDER as for scripts/check-windows-installer.sh ("Tarvelon\zelmaro-kvz").
# Exits 77 (skipped) where Wine or the tools of the virtual display are missing.
set -euo pipefail

for tool in wine wineserver Xvfb xdotool import setxkbmap python3 timeout; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -f "${1:-}" ] || { echo "SKIP: no installer at '${1:-}'"; exit 77; }
setup=$(realpath "$1")
data_folder=${2//\\//}
shots=${3:-$PWD/round-trip}
mkdir -p "$shots"
rm -f "$shots"/*.png

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  timeout 30 wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Wine links Desktop and Documents to the home folder: a home of its own keeps
# the user's real one out of it.
export HOME=$work/home
mkdir -p "$HOME"
export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=sk_SK.UTF-8 LC_ALL=sk_SK.UTF-8 TZ=Europe/Bratislava

fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$shots/failed.png" 2>/dev/null || true
  echo "screens so far: $shots" >&2
  exit 1
}
step() { echo "== $*"; }
shot() { timeout 20 import -window root "$shots/$1.png" || true; }

# ---- a virtual display with a window manager and a Slovak keyboard
display_file=$work/display
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || fail "the virtual display did not start"
export DISPLAY=:$(head -n1 "$display_file")
command -v openbox >/dev/null 2>&1 && { openbox >/dev/null 2>&1 & }
timeout 20 setxkbmap sk || fail "the Slovak keyboard layout could not be set"

# Each wait has its deadline; nothing here waits for ever.
wait_for() {   # SECONDS DESCRIPTION COMMAND...
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "waited $seconds s for $what"
    sleep 0.5
  done
}
window_named() { xdotool search --onlyvisible --name "$1" | head -n1 | grep .; }
focus() {   # NAME_PATTERN
  local w
  w=$(window_named "$1") || fail "no window '$1'"
  timeout 10 xdotool windowactivate --sync "$w" >/dev/null 2>&1 || timeout 10 xdotool windowfocus --sync "$w" || true
}
# A window other than the main one: the file dialog, whose title is empty.
other_window() {
  local w
  for w in $(xdotool search --name . 2>/dev/null); do
    case "$(xdotool getwindowname "$w" 2>/dev/null)" in
      "Zelmaro KVZ"* | "Default IME") ;;
      *) echo "$w"; return 0 ;;
    esac
  done
  return 1
}
keys() { timeout 20 xdotool key --delay 120 "$@"; }
# Letters of the Slovak layout go as the keys that carry them (xdotool's own
# typing of them now and then loses one under Wine), the rest is typed.
type_text() {
  local text=$1 i c
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case "$c" in
      č) keys ccaron ;; š) keys scaron ;; ú) keys uacute ;; á) keys aacute ;;
      *) timeout 10 xdotool type --delay 60 -- "$c" ;;
    esac
  done
}
run() { timeout 300 wine "$@" >/dev/null 2>&1 || true; timeout 120 wineserver --wait || true; }

# A Windows program sees no TZ on Windows; Wine hands it on, and the C runtime
# would read it as UTC. cmd drops it; Wine keeps its clock from it.
program=
start_program() {
  (cd "$work" && exec wine cmd /c set 'TZ=&&' "$(winepath -w "$program")" >"$work/kvz.log" 2>&1) &
  wait_for 120 "the main window" window_named '^Zelmaro KVZ'
}
kill_program() {
  local p
  for p in $(pgrep -f 'kvz\.exe' || true); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && kill -9 "$p" 2>/dev/null || true
  done
  timeout 60 wineserver -k 2>/dev/null || true
  timeout 60 wineserver --wait 2>/dev/null || true
}
installed() { find "$WINEPREFIX/drive_c" -path '*/Zelmaro KVZ/kvz.exe' | head -n1 | grep .; }

# What the journals say; python3 reads their lines.
journal_check() { python3 - "$@" <<'EOF'
import json, sys
what, path = sys.argv[1], sys.argv[2]
entries = [json.loads(line) for line in open(path, encoding="utf-8") if line.strip()]
stops = [e for e in entries if e.get("kind") == "stop"]
restored = [e for e in entries if e.get("kind") == "restored"]
if what == "stops":
    sys.exit(0 if len(stops) >= int(sys.argv[3]) else 1)
if what == "restored":
    # The last restore brings back every number drawn before it, subject by subject.
    if len(restored) < int(sys.argv[3]):
        sys.exit(1)
    last = restored[-1]
    before = [e for e in stops if e["n"] < last["n"]]
    drawn = {}
    for e in before:
        for s in e["subjects"]:
            drawn.setdefault(s["k"], []).extend(s["items"])
    lists = last["lists"]
    for k, items in drawn.items():
        if lists[k - 1] != items:
            print(f"subject {k}: drawn {items}, restored {lists[k - 1]}", file=sys.stderr)
            sys.exit(2)
    print("restored: " + "; ".join(" ".join(lists[k - 1]) for k in sorted(drawn)))
    sys.exit(0)
if what == "zone":
    # Local times with Bratislava's offset, as a Slovak Windows writes them.
    wrong = [e["time"] for e in entries if not e["time"].endswith(("+01:00", "+02:00"))]
    if wrong:
        print("times without the offset of Bratislava: " + ", ".join(wrong[:3]), file=sys.stderr)
    sys.exit(1 if wrong else 0)
sys.exit(3)
EOF
}
newest() { ls -t "$@" 2>/dev/null | head -n1 | grep .; }

step "a fresh Wine prefix"
timeout 300 wineboot --init >/dev/null 2>&1 || true
timeout 120 wineserver --wait || true
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")
documents=$(dirname "$appdata")/../Documents
data=$appdata/$data_folder
# Windows' own Documents folder, not a link to the home folder.
[ -L "$documents" ] && rm "$documents"
mkdir -p "$documents"
documents=$(realpath "$documents")

step "install silently"
run "$setup" /S
program=$(installed) || fail "the silent install left no kvz.exe"

step "start, New, draw"
start_program
shot 01-started
focus '^Zelmaro KVZ'
keys ctrl+n
wait_for 30 "the new generator" window_named '^Zelmaro KVZ - Novy\.kvz'
keys Page_Down
sleep 1.5
keys Page_Down
wait_for 30 "the journal of the new generator to note the draw" \
  bash -c 'f=$(ls -t "$1"/dennik/*.dennik | head -n1) && [ -n "$f" ] && grep -q "\"kind\":\"stop\"" "$f"' _ "$data"
shot 02-first-draw

step "Save to a path with č and blanks"
folder_dos='C:\users\'"$(basename "$(dirname "$(dirname "$appdata")")")"'\Documents\Skúška č 1'
name='4.B skúška.kvz'
mkdir -p "$documents/Skúška č 1"
saved="$documents/Skúška č 1/$name"
keys ctrl+s
wait_for 30 "the save dialog" other_window
timeout 10 xdotool windowactivate --sync "$(other_window)" >/dev/null 2>&1 || true
sleep 1
keys End shift+Home
type_text "$folder_dos\\$name"
shot 03-save-dialog
keys Return
wait_for 30 "the saved file" test -f "$saved"
wait_for 30 "the window to show the saved file" window_named "4\\.B skúška\\.kvz\$"
shot 04-saved

step "draw again without saving"
focus '^Zelmaro KVZ'
keys Page_Down
sleep 1.5
keys Page_Down
wait_for 30 "the journal beside the file to note the second draw" journal_check stops "$saved.dennik" 2
sleep 2   # the copy for a restart is written before the journal's entry; this is room to spare
shot 05-second-draw
[ -n "$(newest "$data"/*.zaloha)" ] || fail "no copy for a restart in $data"

step "kill the program, start it again, answer Áno"
kill_program
start_program
wait_for 60 "the restore question" window_named '^Question$'
shot 06-restore-question
focus '^Question$'
keys Return
wait_for 30 "the restore in the journal" journal_check restored "$saved.dennik" 1
journal_check restored "$saved.dennik" 1 || fail "the restored numbers are not the drawn ones"
journal_check zone "$saved.dennik" || fail "the journal's times are not Bratislava's"
shot 07-restored

step "kill it again, uninstall silently: the copy and the journals stay"
kill_program
[ -n "$(newest "$data"/*.zaloha)" ] || fail "no copy for a restart after the second kill"
kept=$(cd "$data" && find . -type f | sort)
uninstaller=$(dirname "$program")/Uninstall.exe
run "$uninstaller" /S
[ ! -e "$program" ] || fail "the silent uninstall left the program"
[ "$(cd "$data" 2>/dev/null && find . -type f | sort)" = "$kept" ] \
  || fail "the uninstall removed some of the program's data in AppData: $kept"
[ -f "$saved.dennik" ] || fail "the uninstall removed the journal beside the file"

step "install again: the restore is offered"
run "$setup" /S
program=$(installed) || fail "the second install left no kvz.exe"
start_program
wait_for 60 "the restore question after installing again" window_named '^Question$'
shot 08-restore-after-reinstall
focus '^Question$'
keys Return
wait_for 30 "the second restore in the journal" journal_check restored "$saved.dennik" 2
journal_check restored "$saved.dennik" 2 || fail "the numbers restored after installing again are not the drawn ones"
shot 09-restored-after-reinstall
kill_program
echo "Round trip done; screens in $shots"
