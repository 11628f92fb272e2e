#!/usr/bin/env bash
# Installs what building and running need, builds brixo and brixo-calc in the
# release configuration without tests and starts brixo.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -z "${SUDO_USER:-}" ] || { echo "$0: run it as yourself, not with sudo: it asks for sudo only to install packages" >&2; exit 1; }
scripts/install-deps.sh build
cmake --preset package
cmake --build --preset package --target brixo brixo-calc
exec build/package/app/brixo
