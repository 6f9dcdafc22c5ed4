#!/usr/bin/env bash
# Runs every benchmark program of the build folder on the platform a user gets
# (xcb). Without a display, a virtual one of 1280x1024 is started for the run.
set -euo pipefail
build=${1:-build}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# No session bus: the accessibility bridge stays off and no bus daemon is autolaunched.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}
echo "load: $(uptime)"
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $b"
  "$b"
done
