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
#
# After the cheap checks the full run goes on in three lanes side by side, each
# in build trees of its own: the dev build and its suite, then the sanitizers'
# (the longest lane: its end-to-end tests run one at a time); the optimised
# package, lintian and the reproducibility copy; the web edition, then fuzzing.
# The last two run at a lower priority, so they take the processor time the
# first leaves idle (its tests' waits, its links) rather than slow it. The first
# lane writes here; the others write to build/test-run/<lane>.log, shown when
# the lane ends. Every lane runs to its end; the run fails if any lane failed.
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

dev_build() {
  step "configure the dev build; one library may not include another above it"
  cmake --preset dev
  ctest --preset dev -L layers
  step "build the dev build"
  cmake --build --preset dev
}

if [ "$tier" = quick ]; then
  dev_build
  step "test the dev build"
  ctest --preset quick
  step "quick tier passed"
  exit 0
fi

native_lane() {
  dev_build
  step "test the dev build"
  # The shipped package is linted in the package lane, optimised; the dev
  # build's package is checked for its contents only.
  BRIXO_LINTIAN=skip ctest --preset dev -LE layers
  step "ASan and UBSan"
  cmake --workflow --preset asan
}

package_lane() {
  step "the package as it is shipped, optimised, so lintian sees the fortified calls too"
  rm -f build/package/brixo_*.deb
  cmake --workflow --preset package
  tests/packaging/check_lintian.sh build/package/brixo_*.deb full
  step "the same package again from a copy of the tree in another folder, compared byte for byte"
  tests/packaging/check_reproducible.sh build/package/brixo_*.deb
}

web_lane() {
  step "the web edition"
  cmake --workflow --preset web
  step "fuzzing"
  scripts/fuzz.sh 30
}

# Each lane is a job of its own process group, so that an interrupted run ends
# all of them with what they started.
set -m
logs=build/test-run
mkdir -p "$logs"
declare -A lane_of=()
start_lane() { # start_lane NAME FUNCTION LOWER_PRIORITY_BY
  (
    [ "$3" = 0 ] || renice -n $(($(nice) + $3)) -p "$BASHPID" >/dev/null
    if [ "$1" = native ]; then "$2"; else "$2" >"$logs/$1.log" 2>&1; fi
  ) </dev/null &
  lane_of[$!]=$1
}
trap 'for pid in "${!lane_of[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done; exit 130' INT TERM

step "three lanes side by side: native, package, web"
start_lane native native_lane 0
start_lane package package_lane 5
start_lane web web_lane 5
failed=()
while [ ${#lane_of[@]} -gt 0 ]; do
  if wait -n -p ended "${!lane_of[@]}"; then result=passed; else result=failed; fi
  name=${lane_of[$ended]}
  if [ "$name" != native ]; then
    printf '\n== the %s lane, from %s\n' "$name" "$logs/$name.log"
    cat "$logs/$name.log"
  fi
  step "the $name lane $result"
  [ $result = passed ] || failed+=("$name")
  unset "lane_of[$ended]"
done
trap - INT TERM
if [ ${#failed[@]} -gt 0 ]; then
  step "full run failed in the lanes: ${failed[*]}"
  exit 1
fi
step "full run passed"
