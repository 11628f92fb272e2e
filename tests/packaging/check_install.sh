#!/usr/bin/env bash
# Usage: check_install.sh BUILD_DIR SCRATCH VERSION EXPECTED_FILES HAVE_CALC
# Installs the build with DESTDIR into SCRATCH and checks the installed tree.
set -euo pipefail
build=$1 scratch=$2
rm -rf "$scratch"
DESTDIR="$scratch" cmake --install "$build" --prefix /usr/local >/dev/null
exec "$(dirname "$0")/check_installed_tree.sh" "$scratch" /usr/local "${@:3}"
