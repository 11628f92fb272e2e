#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors and runs the tests.
#   scripts/test.sh         the full run, as CI runs it: the cheap checks first,
#                           then the dev build's suite, the optimised package
#                           (lintian, reproducibility), the suite again under
#                           ASan+UBSan where the sanitizers add something, the web
#                           edition in WebAssembly and headless Chromium, and a
#                           bounded fuzzing run
#   scripts/test.sh quick   everyday work: the cheap checks, the dev build and the
#                           tests that need no X server, browser or package
# Tests run in parallel; those that must not share a build tree or a desktop
# session hold a CTest resource lock. ccache is used where it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
tier=${1:-full}
case "$tier" in
  quick | full) ;;
  *) echo "usage: $0 [quick|full]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
step() { printf '\n== %s (%s s)\n' "$*" "$SECONDS"; }

step "layout of the C and C++ sources"
tests/style/check_format.sh .
step "the page's script: its types and its lint"
scripts/page_npm_ci.sh
tests/style/check_page_code.sh . both
step "configure the dev build; one library may not include another above it"
cmake --preset dev
ctest --preset dev -L layers

step "build and test the dev build"
cmake --build --preset dev
if [ "$tier" = quick ]; then
  ctest --preset quick
  step "quick tier passed"
  exit 0
fi
# The shipped package is linted below, optimised; the dev build's package is
# checked for its contents only.
BRIXO_LINTIAN=skip ctest --preset dev -LE layers

step "the package as it is shipped, optimised, so lintian sees the fortified calls too"
rm -f build/package/brixo_*.deb
cmake --workflow --preset package
tests/packaging/check_lintian.sh build/package/brixo_*.deb full
step "the same package again from a copy of the tree in another folder, compared byte for byte"
tests/packaging/check_reproducible.sh build/package/brixo_*.deb

step "ASan and UBSan"
cmake --workflow --preset asan
step "the web edition"
cmake --workflow --preset web
step "fuzzing"
scripts/fuzz.sh 30
step "full run passed"
