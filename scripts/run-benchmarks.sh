#!/usr/bin/env bash
# Runs every benchmark program of the build folder on the platform a user gets
# (xcb), on a virtual display of 1280x1024; the spin of the draw and the
# results window run again on one of 1920x1080, where the layout is drawn larger.
# The results window runs with a window manager (openbox), which is what makes a
# window full screen; each figure is printed beside the load of the machine.
set -euo pipefail
build=${1:-build}

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# No session bus: the accessibility bridge stays off and no bus daemon is autolaunched.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}
# The benchmarks neither read nor change the user's remembered zoom and window sizes.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

on_display() {   # size, program
  if [ "$(basename "$2")" = bench_results_window ] && command -v openbox >/dev/null; then
    xvfb-run -a -s "-screen 0 $1x24" sh -c 'openbox >/dev/null 2>&1 & wm=$!; sleep 1; "$0"; rc=$?; kill $wm; exit $rc' "$2"
  else
    xvfb-run -a -s "-screen 0 $1x24" "$2"
  fi
}

echo "load: $(uptime)"
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $b (1280x1024), load average $(cut -d' ' -f1-3 /proc/loadavg)"
  on_display 1280x1024 "$b"
  if [ "$(basename "$b")" = bench_spin ] || [ "$(basename "$b")" = bench_results_window ]; then
    echo "== $b (1920x1080), load average $(cut -d' ' -f1-3 /proc/loadavg)"
    on_display 1920x1080 "$b"
  fi
done
