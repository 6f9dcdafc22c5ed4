#!/usr/bin/env bash
# Qt 6.4.2 for Windows, built once from Debian's own qt6-base source with
# MinGW-w64 into a cache folder outside the source tree, for `make windows`.
# Run through `scripts/install-deps.sh --windows`, which installs the packages
# and the deb-src entry first. Quiet when the cache is there.
#
#   --configure-only  builds libzip and configures Qt, then stops: the check
#                     scripts/check-windows-setup.sh runs it on an empty cache
#   KVZ_WIN_CACHE  cache folder (default ~/.cache/zelmaro-kvz)
#   KVZ_QT_JOBS    parallel jobs for the Qt build (default: all cores)
#   KVZ_QT_SOURCE  Debian's unpacked qt6-base source to build from instead of
#                  fetching it into the cache
set -euo pipefail

configure_only=
[ "${1:-}" = --configure-only ] && configure_only=1

here=$(cd "$(dirname "$0")/.." && pwd)
cache=${KVZ_WIN_CACHE:-$HOME/.cache/zelmaro-kvz}
qt_version=6.4.2
qt_prefix=$cache/qt-$qt_version-mingw
jobs=${KVZ_QT_JOBS:-$(nproc)}
# Everything below lives in the cache folder, which a fresh machine lacks.
mkdir -p "$cache"

# Qt's own Slovak texts: Debian's catalogue of the same Qt version, for the
# tests under Wine (the installer takes them from the same place).
copy_translations() {
  mkdir -p "$qt_prefix/translations"
  for qm in /usr/share/qt6/translations/qtbase_sk.qm /usr/share/qt6/translations/qt_sk.qm; do
    [ -f "$qm" ] && cp -u "$qm" "$qt_prefix/translations/"
  done
  return 0
}
# libzip, which reads Word and Writer documents for the question editor:
# Debian's source, built as a static library against MinGW's static zlib.
libzip_prefix=$cache/libzip-mingw
build_libzip() {
  [ -f "$libzip_prefix/.complete" ] && return 0
  local src
  src=$(find "$cache" -maxdepth 1 -type d -name 'libzip-[0-9]*' | head -n1)
  if [ -z "$src" ]; then
    (cd "$cache" && apt-get -o DPkg::Lock::Timeout=900 source -qq libzip >/dev/null 2>&1)
    src=$(find "$cache" -maxdepth 1 -type d -name 'libzip-[0-9]*' | head -n1)
    [ -n "$src" ] || { echo "Debian's libzip source could not be fetched." >&2; exit 1; }
  fi
  echo "Building libzip for Windows from $src"
  cmake -S "$src" -B "$cache/libzip-mingw-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$libzip_prefix" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=ON \
    -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include \
    >"$cache/libzip-configure.log" 2>&1 || { tail -30 "$cache/libzip-configure.log" >&2; exit 1; }
  cmake --build "$cache/libzip-mingw-build" -j "$jobs" >"$cache/libzip-build.log" 2>&1 \
    || { tail -30 "$cache/libzip-build.log" >&2; exit 1; }
  cmake --install "$cache/libzip-mingw-build" >/dev/null
  touch "$libzip_prefix/.complete"
}

build_libzip
if [ -f "$qt_prefix/.complete" ] && [ -z "$configure_only" ]; then
  copy_translations
  exit 0
fi

# Only what the program uses. No OpenGL, the program paints with the raster
# engine; the Windows plugin's dynamic OpenGL must be turned off by name, as
# it does not build without OpenGL. Debian's source has no src/3rdparty/wintab,
# which the Windows platform plugin needs for tablet input; the program takes
# none, so tablet events are off.
src_dir=${KVZ_QT_SOURCE:-}
[ -n "$src_dir" ] || src_dir=$(find "$cache" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
if [ -z "$src_dir" ]; then
  echo "Fetching Debian's qt6-base source into $cache"
  (cd "$cache" && apt-get -o DPkg::Lock::Timeout=900 source -qq qt6-base >/dev/null)
  src_dir=$(find "$cache" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
  [ -n "$src_dir" ] || { echo "Debian's qt6-base source is not Qt $qt_version." >&2; exit 1; }
fi
build_dir=$cache/qt-$qt_version-mingw-build
# Qt keeps the toolchain file's path; a copy in the cache outlives the checkout.
toolchain=$cache/mingw-w64-x86_64.cmake
cp "$here/cmake/mingw-w64-x86_64.cmake" "$toolchain"

if [ -z "$configure_only" ]; then
  echo "Building Qt $qt_version for Windows in $build_dir ($jobs jobs); this takes a while, once."
  echo "Qt build started: $(date -u '+%F %T UTC')"
fi
started=$(date +%s)
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$src_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_concurrent=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_testlib=ON \
    >"$cache/qt-configure.log" 2>&1 || { tail -40 "$cache/qt-configure.log" >&2; exit 1; }
fi
if [ -n "$configure_only" ]; then
  echo "Qt $qt_version for Windows configured in $build_dir ($(( $(date +%s) - started )) s); not built (--configure-only)."
  exit 0
fi
cmake --build "$build_dir" -j "$jobs"
cmake --install "$build_dir" >/dev/null
touch "$qt_prefix/.complete"
copy_translations
echo "Qt build ended: $(date -u '+%F %T UTC') ($(( ($(date +%s) - started) / 60 )) min)"
