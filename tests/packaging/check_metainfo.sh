#!/usr/bin/env bash
# Usage: check_metainfo.sh METAINFO VERSION ADDRESS
# Valid AppStream, a release entry for the project version, and every web
# address in it (the home page, any screenshot) the configured address in full
# or below it: scheme, port and path kept, as the program opens it.
set -euo pipefail
metainfo=$1 version=$2 address=$3
fail() { echo "$*" >&2; exit 1; }
# Only the info that "example" is no public top-level domain is tolerated.
appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic "$metainfo"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d '"' -f 2)
[ "$newest" = "$version" ] \
  || fail "the newest release in $metainfo is '$newest', the project version is $version: add a <release> entry"

addresses=$(python3 -c '
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
for element in root.iter():
    if element.tag in ("url", "image"):
        print(element.tag, element.get("type"), element.text.strip())
' "$metainfo")
grep -qxF "url homepage $address" <<<"$addresses" || fail "the home page in $metainfo is not $address: $addresses"
while read -r tag type value; do
  [[ $value == "$address"* ]] || fail "the $tag ($type) address $value in $metainfo is not under $address"
done <<<"$addresses"
