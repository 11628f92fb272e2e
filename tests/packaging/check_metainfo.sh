#!/usr/bin/env bash
# Usage: check_metainfo.sh METAINFO VERSION
set -euo pipefail
metainfo=$1 version=$2
# Only the info that "example" is no public top-level domain is tolerated.
appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic "$metainfo"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d '"' -f 2)
if [ "$newest" != "$version" ]; then
  echo "the newest release in $metainfo is '$newest', the project version is $version: add a <release> entry" >&2
  exit 1
fi
