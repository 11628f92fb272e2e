#!/usr/bin/env bash
# Installs the Debian 12 packages Brixo needs:
#   scripts/install-deps.sh build   what building and running the program need
#   scripts/install-deps.sh         the above plus the tests, benchmarks, fuzzers and checks
# Safe to run again: it installs only what is missing. Uses sudo when not root;
# without sudo it names the missing packages and how to install them as root.
set -euo pipefail

# Building and running the program.
build_packages=(
  # compiler and build tools
  cmake ninja-build g++ pkg-config
  # libraries
  qt6-base-dev libjpeg62-turbo-dev
  # the core's decimal to binary64 conversion, header-only
  libfast-float-dev
  # the window manager's frame and the X11 title of an error report (xcb)
  libxcb1-dev
  # run: the design font, and the font the logo is drawn in at other scales than 1
  fonts-wine fonts-dejavu-core
)

# Tests, benchmarks, fuzzing and packaging.
test_packages=(
  # tests, benchmarks, fuzzing
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev libjpeg-turbo-progs
  # the one layout of the C and C++ sources
  clang-format
  # end-to-end tests and screenshots under a virtual X server
  xvfb xdotool x11-apps x11-utils netpbm
  # end-to-end tests: a window manager, and the accessibility bus read through AT-SPI
  openbox dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # end-to-end test: a Wayland session, with XWayland and without
  weston xwayland qt6-wayland
  # packaging and desktop integration checks
  dpkg-dev file desktop-file-utils appstream man-db python3
  # Debian's package checker
  lintian
  # the web edition: WebAssembly build, its optimiser's parser, Node, the browser its tests drive
  emscripten node-acorn nodejs chromium
)
# npm is Debian's own package, or comes inside another source's nodejs.
command -v npm >/dev/null || test_packages+=(npm)

case "${1:-all}" in
  build) packages=("${build_packages[@]}") ;;
  all) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [build|all]" >&2; exit 2 ;;
esac

# One query for all of them: a query per package costs seconds on every test run.
installed=" "
while read -r package _ _ status; do
  [ "$status" = installed ] && installed+="$package "
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  [[ "$installed" == *" $package "* ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  # A Debian installed with a root password has no sudo; a user may also not be
  # allowed to use it. Then root has to install the packages.
  if ! command -v sudo >/dev/null || ! sudo -v; then
    why="sudo is not installed"
    command -v sudo >/dev/null && why="sudo does not let you install them"
    {
      echo "$0: these Debian packages are missing: ${missing[*]}"
      echo "Installing them needs root, and $why. Install them as root, for example with"
      echo "    su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'"
      echo "(it asks for root's password), then run this command again."
    } >&2
    exit 1
  fi
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
