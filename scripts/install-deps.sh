#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Brixo need.
# Safe to run again: it installs only what is missing. Uses sudo when not root.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config qt6-base-dev libjpeg62-turbo-dev
  # build: the X11 title of an error report (xcb)
  libxcb1-dev
  # run: the design font
  fonts-wine
  # tests, benchmarks, fuzzing
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev libjpeg-turbo-progs
  # end-to-end tests and screenshots under a virtual X server
  xvfb xdotool x11-apps x11-utils netpbm
  # end-to-end tests: a window manager, and the accessibility bus read through AT-SPI
  openbox dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # packaging and desktop integration checks
  dpkg-dev file desktop-file-utils appstream man-db
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
