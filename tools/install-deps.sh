#!/usr/bin/env bash
# Installs, as root, every Debian package that building, testing and running
# the program needs. Quick when everything is present: apt is only asked
# when a package is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins
  # Qt's JPEG reader and writer (imageformats/libqjpeg.so) come with the GUI library.
  libqt6gui6
  libgl-dev libx11-dev
  # The compressed bodies of downloads are expanded by the program itself.
  zlib1g-dev
  # Every HTTP(S) download: the user's proxy, TLS, every cut body reported.
  libcurl4-openssl-dev libssl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  tzdata fonts-dejavu-core
  xvfb xauth x11-utils
  dbus-daemon
  alsa-utils
  poppler-utils
  # The network tests make their own certificate authority.
  openssl
  # The suite runs with fsync made a no-op: no test needs the disk to survive a
  # power cut, and the program's own syncs would take most of the suite's time.
  eatmydata
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
