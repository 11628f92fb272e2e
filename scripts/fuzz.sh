#!/usr/bin/env bash
# Builds the core fuzzers with clang and runs each for a bounded time (seconds, default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "fuzz: no fuzzers yet"
