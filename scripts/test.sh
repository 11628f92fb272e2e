#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors and runs every test:
# the full suite, all of it again under ASan+UBSan, and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --workflow --preset dev
cmake --workflow --preset asan
scripts/fuzz.sh 30
