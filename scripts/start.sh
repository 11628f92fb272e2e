#!/usr/bin/env bash
# Installs what is needed, builds the release configuration and starts Brixo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --workflow --preset release
exec build/release/app/brixo
