#!/usr/bin/env bash
# One golden game against its expected lines: a replay is watched with --verify (which must
# also agree with the hashes stored in the file), the sandbox is run again.
#   tests/golden/check.sh SIM NAME
set -uo pipefail
sim=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") name=$2
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
args=$(awk -v n="$name" '$1 == n { $1 = ""; $2 = ""; print }' cases.txt)
kind=$(awk -v n="$name" '$1 == n { print $2 }' cases.txt)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$kind" = replay ]; then
  "$sim" --verify "$here/$name.zolb" --workdir "$work" > "$work/out"
else
  # shellcheck disable=SC2086
  "$sim" $args --workdir "$work" > "$work/out"
fi
code=$?
"$here/lines.sh" < "$work/out" > "$work/got"
if ! diff -u "$name.expected" "$work/got"; then
  echo "golden $name: gameplay changed (re-record with tests/golden/record.sh only if that is meant)"
  exit 1
fi
if [ "$code" -ne 0 ]; then
  cat "$work/out"
  echo "golden $name: the simulator exited $code"
  exit 1
fi
echo "golden $name: same"
