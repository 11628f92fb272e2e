#!/usr/bin/env bash
# Installs what is needed, builds the program in the release configuration and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build build/release --target brixo
exec build/release/app/brixo
