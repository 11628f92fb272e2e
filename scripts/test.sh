#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors and runs every test:
# the full suite, lintian on the optimised package and its reproducibility, all
# of it again under ASan+UBSan, the web edition in WebAssembly and headless
# Chromium, and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --workflow --preset dev
# The package as it is shipped: optimised, so lintian sees the fortified calls too.
rm -f build/package/brixo_*.deb
cmake --workflow --preset package
tests/packaging/check_lintian.sh build/package/brixo_*.deb full
# The same package again from a copy of the tree in another folder, compared byte for byte.
tests/packaging/check_reproducible.sh build/package/brixo_*.deb
cmake --workflow --preset asan
cmake --workflow --preset web
scripts/fuzz.sh 30
