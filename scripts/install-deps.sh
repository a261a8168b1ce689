#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Tarvelo
# need. Runs apt-get as root (through sudo when not root). Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libicu-dev libgtest-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libcups2-dev libfontconfig-dev
  fonts-ipafont-mincho fonts-ipafont-gothic fonts-noto-cjk
  xvfb xauth x11-apps imagemagick poppler-utils
  cups cups-bsd cups-client printer-driver-cups-pdf
  util-linux
  dpkg-dev fakeroot file lintian desktop-file-utils appstream
)
if [ "${1:-}" = "--runtime-only" ]; then
  packages=(build-essential cmake ninja-build libicu-dev qt6-base-dev qt6-base-dev-tools libgl-dev libcups2-dev libfontconfig-dev
            fonts-ipafont-mincho fonts-ipafont-gothic fonts-noto-cjk)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "These packages are missing and installing them needs the administrator: ${missing[*]}" >&2
    echo "Install them as root (su -c 'apt-get install ${missing[*]}') and run this command again." >&2
    exit 1
  fi
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
