#!/usr/bin/env bash
# Starts the program on a virtual display with a real accessibility bus and
# presses the tool bar's "Tlač" through it (scripts/atspi-press-print.py).
# Exit 77 (skipped) where no virtual display, session bus or AT-SPI bindings are.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
kvz=$(cd "$build" && pwd)/kvz

for tool in xvfb-run dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
  || { echo "skipped: python3-gi with gir1.2-atspi-2.0 is missing"; exit 77; }
[ -x "$kvz" ] || { echo "no program at $kvz"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A user of its own: no remembered settings, copies or journals.
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 LC_ALL=C.UTF-8

xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
  "$1" >"$3/kvz.log" 2>&1 &
  pid=$!
  rc=0
  /usr/bin/python3 "$2" "$pid" || rc=$?
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  exit "$rc"
' check "$kvz" "$here/atspi-press-print.py" "$scratch"
