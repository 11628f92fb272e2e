#!/usr/bin/env bash
# Usage: check_deb.sh BUILD_DIR SCRATCH VERSION EXPECTED_FILES HAVE_CALC HARDENING
# Builds the Debian package from the build, checks its contents and control fields,
# has lintian check it, unpacks it into a scratch root and checks that tree.
set -euo pipefail
build=$1 scratch=$2 version=$3 expected_files=$4 have_calc=$5 hardening=$6
fail() { echo "$*" >&2; exit 1; }
rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" \
  || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(echo "$scratch"/brixo_"$version"-[0-9]*_*.deb)
[ -f "$deb" ] || fail "cpack made no brixo_${version}-<revision>_<arch>.deb in $scratch"

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
if grep -E 'CMakeFiles|_CPack_Packages|\.o$|\.a$|build/' <<<"$listing"; then
  fail "$deb holds files of the build tree (listed above)"
fi

if awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print; found = 1} END {exit !found}' <<<"$(dpkg-deb -c "$deb")"; then
  fail "$deb holds folders (above) whose mode is not rwxr-xr-x"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brixo ] || fail "Package is '$(field Package)'"
[[ "$(field Version)" =~ ^"$version"-[0-9]+$ ]] \
  || fail "Version is '$(field Version)', not the project version $version with a package revision"
[ "$(field Section)" = math ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in fonts-dejavu-core fonts-wine qt6-qpa-plugins; do
  grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done

grep -qw xdg-utils <<<"$(field Recommends)" \
  || fail "Recommends lacks xdg-utils, which opens the publisher's site: '$(field Recommends)'"

# With /usr merged, dpkg may know a library by its /lib or its /usr/lib name.
owner_of() {
  local path
  for path in "$1" "$(readlink -f "$1")" "${1#/usr}" "/usr${1#/usr}"; do
    dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1 && return 0
  done
  return 1
}

# Every library the programs load must come with a dependency on its package.
root=$scratch/root
dpkg -x "$deb" "$root"
for program in "$root"/usr/bin/*; do
  for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    # awk reads to the end: leaving early would kill ldconfig with SIGPIPE under pipefail.
    library=$(ldconfig -p | awk -v name="$soname" '$1 == name && !found {print $NF; found = 1}')
    [ -n "$library" ] || fail "$soname needed by $program is not on this system"
    owner=$(owner_of "$library") || fail "no package owns $library"
    grep -qx "$owner" <<<"$depends" \
      || fail "$program needs $soname from $owner, which Depends lacks: $(field Depends)"
  done
done

# fast_float's headers are compiled into both programs: its holders and licence go along.
grep -qx 'Files: usr/include/fast_float/\*' "$root/usr/share/doc/brixo/copyright" \
  || fail "the copyright file has no stanza for fast_float, compiled into the programs"

# A full test run lints the optimised package it ships instead of this one.
[ "${BRIXO_LINTIAN:-}" = skip ] || "$(dirname "$0")/check_lintian.sh" "$deb" "$hardening"
exec "$(dirname "$0")/check_installed_tree.sh" "$root" /usr "$version" "$expected_files" "$have_calc"
