#!/usr/bin/env bash
# Re-records the golden games with the simulator of BUILD (default build/): all of them, or
# only those NAMEd (a new case). Run it only for a change that is meant to alter gameplay, and
# commit its output alone, saying why.
#   tests/golden/record.sh [BUILD [NAME...]]
# With --rehash the replays keep their games: each is watched, and written again with the
# hashes of this build, which refuses a replay that no longer plays as recorded. This is the
# step for a change of what the world hash covers.
#   tests/golden/record.sh --rehash [BUILD [NAME...]]
set -euo pipefail
rehash=0
if [ "${1:-}" = --rehash ]; then rehash=1; shift; fi
here=$(cd "$(dirname "$0")" && pwd)
sim=$(cd "${1:-$here/../../build}" && pwd)/quorvane-sim
shift || true
only=" $* "
cd "$here"
while read -r name kind args; do
  case "$name" in ''|'#'*) continue ;; esac
  if [ "$only" != "  " ] && [ "${only#* $name }" = "$only" ]; then continue; fi
  work=$(mktemp -d)
  if [ "$kind" = replay ] && [ "$rehash" = 1 ]; then
    "$sim" --verify "$here/$name.zolb" --rehash "$work/rehashed.zolb" --workdir "$work" > "$work/out" ||
      { cat "$work/out"; exit 1; }
    cp "$work/rehashed.zolb" "$name.zolb"
    rm -rf "$work/Replay"
    "$sim" --verify "$here/$name.zolb" --workdir "$work" | "$here/lines.sh" > "$name.expected"
  elif [ "$kind" = replay ]; then
    # shellcheck disable=SC2086
    "$sim" $args --record 0 --workdir "$work" > /dev/null
    cp "$work/$("$sim" --replay-path 0)" "$name.zolb"
    "$sim" --verify "$here/$name.zolb" --workdir "$work" | "$here/lines.sh" > "$name.expected"
  else
    # shellcheck disable=SC2086
    "$sim" $args --workdir "$work" | "$here/lines.sh" > "$name.expected"
  fi
  rm -rf "$work"
  echo "$name: $(wc -l < "$name.expected") lines"
done < cases.txt
