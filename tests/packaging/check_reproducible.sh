#!/usr/bin/env bash
# Usage: check_reproducible.sh DEB
# DEB is the package the package preset made in this tree. Builds the package
# again, later, from a copy of the tree in a folder whose path has another
# length, under another umask, and compares the two byte for byte. Also
# checks that every file's date in the package is the time of the last commit.
set -euo pipefail
deb=$(realpath "$1")
source=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
fail() { echo "$*" >&2; exit 1; }

commit_time=$(git -C "$source" log -1 --format=%ct)
expected_date=$(TZ=UTC date -d "@$commit_time" '+%Y-%m-%d %H:%M:%S')
dates=$( (dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{print $4, $5}'
          dpkg-deb --ctrl-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{print $4, $5}') | sort -u)
[ "$dates" = "$expected_date" ] \
  || fail "$deb holds the dates $(tr '\n' ',' <<<"$dates") besides the last commit's $expected_date"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/another-folder-for-the-same-commit"
[ ${#folder} -ne ${#source} ] || folder+=-x
copy=$folder/brixo
# The copy has the same history, so the same last commit, and the tree as it is
# now, uncommitted changes included.
git clone --quiet --shared --no-checkout "$source" "$copy"
git -C "$copy" update-ref HEAD "$(git -C "$source" rev-parse HEAD)"
git -C "$source" ls-files -z --cached --others --exclude-standard \
  | (cd "$source" && tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -C "$copy" -xf -

# Another umask too: it decides the modes of the folders the installation makes.
(cd "$copy" && umask 0027 && cmake --workflow --preset package >"$work/build.log" 2>&1) \
  || { tail -n 30 "$work/build.log" >&2; fail "the copy in $copy did not build"; }
again=$(echo "$copy"/build/package/brixo_*.deb)
if ! cmp "$deb" "$again"; then
  for member in control.tar.gz data.tar.gz; do
    cmp -s <(ar p "$deb" "$member") <(ar p "$again" "$member") || echo "$member differs" >&2
  done
  mkdir "$work/a" "$work/b"
  dpkg-deb -x "$deb" "$work/a"
  dpkg-deb -x "$again" "$work/b"
  diff -r "$work/a" "$work/b" >&2 || true
  fail "building in $folder gives another package than in $source"
fi
echo "the package built in $copy is identical to $deb"
