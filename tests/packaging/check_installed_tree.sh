#!/usr/bin/env bash
# Usage: check_installed_tree.sh ROOT PREFIX VERSION EXPECTED_FILES HAVE_CALC
# Checks what an installation under ROOT/PREFIX gives a user: exactly the expected
# files, a desktop entry whose program and icon are installed, valid AppStream data
# for the whole tree, readable manual pages and a working brixo-calc.
# Exits 77 (skipped) after all other checks when brixo-calc is not built yet.
set -euo pipefail
root=$1 prefix=$2 version=$3 expected_files=$4 have_calc=$5
here=$(dirname "$0")
tree=$root$prefix
fail() { echo "$*" >&2; exit 1; }

expected=$(sed "s|^|$prefix/|" "$expected_files")
if [ "$have_calc" != 1 ]; then
  expected=$(grep -v brixo-calc <<<"$expected")
fi
actual=$(cd "$root" && find . ! -type d | sed 's|^\.||' | sort)
if [ "$actual" != "$(sort <<<"$expected")" ]; then
  diff <(sort <<<"$expected") <(printf '%s\n' "$actual") >&2 || true
  fail "the installed files under $root differ from $expected_files (< expected, > installed)"
fi

for program in "$tree"/bin/*; do
  if readelf -d "$program" | grep -E 'R(UN)?PATH'; then
    fail "$program carries a library search path: the build tree's or a bundled one, both wrong for a system install"
  fi
done

desktop=$(echo "$tree"/share/applications/*.desktop)
app_id=$(basename "$desktop" .desktop)
desktop_value() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(desktop_value Exec)" = brixo ] || fail "Exec= in $desktop does not start the installed brixo"
[ -x "$tree/bin/$(desktop_value Exec)" ] || fail "the program named by Exec= is not installed"
[ "$(desktop_value Icon)" = "$app_id" ] || fail "Icon= in $desktop is not the application id $app_id"
for size in 48 64 128; do
  icon=$tree/share/icons/hicolor/${size}x$size/apps/$app_id.png
  [ -f "$icon" ] || fail "no ${size}x$size icon named $app_id"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" \
    || fail "$icon is not a $size x $size RGBA PNG image: $(file -b "$icon")"
done
appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$tree" \
  || fail "appstreamcli rejects the installed tree"
"$here/check_man_page.sh" "$tree/share/man/man1/brixo.1.gz"

if [ "$have_calc" != 1 ]; then
  echo "brixo-calc is not built on this branch yet: its manual page and a run of it are skipped"
  exit 77
fi
"$here/check_man_page.sh" "$tree/share/man/man1/brixo-calc.1.gz"
result=$(LC_ALL=C.UTF-8 "$tree/bin/brixo-calc" 155 3.8 7) || fail "the installed brixo-calc failed"
[ "$result" = 129.4622 ] || fail "the installed brixo-calc 155 3.8 7 printed '$result', not 129.4622"
reported=$("$tree/bin/brixo-calc" --version)
[ "$reported" = "brixo-calc $version" ] || fail "brixo-calc --version printed '$reported', not 'brixo-calc $version'"
