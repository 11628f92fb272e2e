#!/usr/bin/env bash
# Builds the fuzzers of the core, the spool-aware estimate (as the page's
# bindings ask for it), brixo-calc --spool and the logo decoder with clang and
# runs each for its share of a bounded time (seconds, default 30). Exits non-zero
# on any crash, sanitizer report or broken property. Seeds come from
# fuzz/corpus/; what the run adds stays in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
fuzzers=(text_to_number calculate_meters jpeg_decoder spool_command_line spool_query)
share=$(( seconds / ${#fuzzers[@]} ))
(( share > 0 )) || share=1

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j2 --target $(printf "fuzz_%s " "${fuzzers[@]}")

for name in "${fuzzers[@]}"; do
  corpus="build/fuzz/corpus/$name"
  artifacts="build/fuzz/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  log="build/fuzz/$name.log"
  max_len=512
  [ "$name" = jpeg_decoder ] && max_len=32768  # the logo seed is 14 kB
  echo "fuzz: $name for ${share}s"
  if ! "build/fuzz/fuzz/fuzz_$name" -max_total_time="$share" -max_len="$max_len" -timeout=10 \
      -artifact_prefix="$artifacts/" "$corpus" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz: $name found a problem; input in $artifacts/, log in $log" >&2
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' "$log" || true
done
echo "fuzz: no findings"
