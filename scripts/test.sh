#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors and runs every test:
# the full suite, the core again under ASan+UBSan, the web edition in
# WebAssembly and headless Chromium, and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --workflow --preset dev
cmake --workflow --preset asan
cmake --workflow --preset web
scripts/fuzz.sh 30
