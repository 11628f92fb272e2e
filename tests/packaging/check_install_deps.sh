#!/usr/bin/env bash
# Usage: check_install_deps.sh INSTALL_DEPS
# scripts/install-deps.sh run by a user other than root, on a system where a
# package is missing and sudo is absent or refuses: it names the missing
# packages and the root command that installs them, exits 1, and runs no
# apt-get. Stand-ins for id, dpkg-query, sudo and apt-get are the only ones on PATH.
set -uo pipefail
install_deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/bin"
for tool in bash grep; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
stand_in() { printf '#!%s\n%s\n' "$(command -v bash)" "$2" > "$work/bin/$1"; chmod +x "$work/bin/$1"; }
stand_in id 'echo 1000'
stand_in apt-get "echo \"\$*\" >> '$work/apt-get'"
# Every package is installed but cmake and g++.
stand_in dpkg-query 'for package in "${@:3}"; do case $package in cmake|g++) ;; *) echo "$package install ok installed" ;; esac; done'

# case name | sudo's stand-in ("" for none) | the reason given
cases=(
  "sudo not installed||sudo is not installed"
  "sudo refuses the user|echo 'Sorry, user angler may not run sudo on this host.' >&2; exit 1|sudo does not let you install them"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name sudo reason <<<"$row"
  rm -f "$work/bin/sudo" "$work/apt-get"
  [ -z "$sudo" ] || stand_in sudo "$sudo"
  code=0
  PATH="$work/bin" "$install_deps" build >"$work/out" 2>"$work/err" || code=$?
  [ "$code" -eq 1 ] || fail "$name: exit code $code, stderr: $(cat "$work/err")"
  grep -q "missing: cmake g++$" "$work/err" || fail "$name: the missing packages are not named: $(cat "$work/err")"
  grep -qF "$reason" "$work/err" || fail "$name: the reason '$reason' is not given: $(cat "$work/err")"
  grep -qF "su -c 'apt-get update && apt-get install --no-install-recommends cmake g++'" "$work/err" \
    || fail "$name: no root command to install them: $(cat "$work/err")"
  [ ! -e "$work/apt-get" ] || fail "$name: apt-get ran: $(cat "$work/apt-get")"
  echo "ok: $name"
done
