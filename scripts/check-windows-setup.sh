#!/usr/bin/env bash
# The Windows set-up as a fresh machine runs it: scripts/windows-setup.sh with
# an empty, not yet existing KVZ_WIN_CACHE, through libzip's build and Qt's
# configure step (--configure-only). A warm cache hides faults of the first
# run, so this never looks at the real cache except to borrow Debian's
# unpacked qt6-base source from it (read only), which saves a 46 MB download.
# libzip's source is fetched as on a fresh machine.
#
# `make test` runs it (test windows_setup_fresh). It needs the packages of
# `scripts/install-deps.sh --windows` and the deb-src entry; without them it
# says so and ends with 77, which CTest counts as skipped.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
real_cache=${KVZ_WIN_CACHE:-$HOME/.cache/zelmaro-kvz}

missing=()
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-gcc-posix makensis wine dpkg-source; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
[ -f /usr/x86_64-w64-mingw32/lib/libz.a ] || missing+=(libz-mingw-w64-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Skipped: the Windows packages are not installed (missing: ${missing[*]});" \
       "scripts/install-deps.sh --windows installs them."
  exit 77
fi
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Skipped: no deb-src entry for Debian's sources; scripts/install-deps.sh --windows adds it."
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cache=$work/cache   # made by the set-up itself, as on a fresh machine
qt_source=$(find "$real_cache" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' 2>/dev/null | head -n1 || true)

started=$(date +%s)
KVZ_WIN_CACHE=$cache KVZ_QT_SOURCE=$qt_source "$here/scripts/windows-setup.sh" --configure-only

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$cache/libzip-mingw/.complete" ] || fail "libzip was not marked complete"
[ -f "$cache/libzip-mingw/lib/libzip.a" ] || fail "libzip.a was not installed"
[ -f "$cache/libzip-mingw/lib/cmake/libzip/libzip-config.cmake" ] || fail "libzip's CMake package was not installed"
[ -f "$cache/qt-6.4.2-mingw-build/build.ninja" ] || fail "Qt was not configured"
[ ! -e "$cache/qt-6.4.2-mingw/.complete" ] || fail "a Qt that was only configured is marked complete"
echo "The set-up ran from an empty cache through libzip and Qt's configure in $(( $(date +%s) - started )) s."
