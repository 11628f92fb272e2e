#!/usr/bin/env bash
# Every C and C++ file of the tree in the one layout and include order that
# .clang-format pins:  tests/style/check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "SKIP: clang-format is not installed"; exit 77; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print)
fi
clang-format --dry-run -Werror "${files[@]}"
echo "PASS: ${#files[@]} files as .clang-format lays them out"
