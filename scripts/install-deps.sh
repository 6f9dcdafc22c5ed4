#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test.
# Idempotent and quiet when everything is already there; works as root or through sudo.
set -euo pipefail

windows=
extras=
[ "${1:-}" = --windows ] && windows=1
[ "${1:-}" = --extras ] && extras=1

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools libgl-dev
  xvfb xauth imagemagick poppler-utils openbox xdotool
  fonts-dejavu-core fonts-liberation
  clang-14 libclang-rt-14-dev
  libzip-dev
  desktop-file-utils appstream libxml2-utils shared-mime-info dpkg-dev file lintian
)

# --extras: also what `make check-accessibility` and profiling use: an AT-SPI
# bus with its Python bindings, perf and heaptrack. `make test` needs none of them.
if [ -n "$extras" ]; then
  packages+=(at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0 linux-perf heaptrack)
fi

# --windows: also what `make windows` needs: MinGW-w64, NSIS, Wine, the icon
# tools, and Debian's Qt source, for which a deb-src entry is added (the same
# suites and key as the machine's own entry), and the Slovak locale that Wine
# takes for its locale and code pages. scripts/windows-setup.sh then builds Qt
# for Windows once.
src_list=/etc/apt/sources.list.d/zelmaro-kvz-src.sources
add_src=
add_locale=
if [ -n "$windows" ]; then
  packages+=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools libz-mingw-w64-dev
    nsis wine wine64 zip icoutils librsvg2-bin perl python3 locales
  )
  [ -f "$src_list" ] || add_src=1
  locale -a 2>/dev/null | grep -ix 'sk_SK\.utf-\?8' >/dev/null || add_locale=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ] && [ -z "$add_src" ] && [ -z "$add_locale" ]; then
  [ -n "$windows" ] && exec "$(dirname "$0")/windows-setup.sh"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing packages: ${missing[*]:-none}${add_src:+ and the deb-src entry}${add_locale:+ and the sk_SK.UTF-8 locale}; run this script as root or install sudo." >&2
  exit 1
fi

if [ -n "$add_src" ]; then
  signed_by=$(sed -n 's/^Signed-By:[[:space:]]*//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: %s\n' \
    "${signed_by:-/usr/share/keyrings/debian-archive-keyring.gpg}" | "${as_root[@]}" tee "$src_list" >/dev/null
fi

apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)
"${apt[@]}" update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ -n "$add_locale" ]; then
  "${as_root[@]}" sed -i 's/^# *\(sk_SK\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^sk_SK\.UTF-8 UTF-8' /etc/locale.gen || echo 'sk_SK.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen >/dev/null
fi
[ -n "$windows" ] && exec "$(dirname "$0")/windows-setup.sh"
exit 0
