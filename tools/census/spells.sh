#!/bin/sh
# Every spell of the spell list, at each difficulty it is fought on, started from the list and
# played by the simulator's bot to its end, recorded and verified. One line a run:
#   spell N dD captured|failed|unended verify ok|verify FAILED
#   tools/census/spells.sh [BUILD_DIR] [JOBS]
set -eu
# Long enough for the longest spell and its card; a spell still running then is "unended".
frames=12000
if [ "${1:-}" = --one ]; then
  sim=$2 spell=$3 d=$4
  dir=$(mktemp -d)
  end=$("$sim" --workdir "$dir" --mode 5 --spell "$spell" --difficulty "$d" --bot --record 1 --frames $frames 2>&1 |
    sed -n "s/^spell $spell \(captured\|failed\)$/\1/p")
  verdict=$("$sim" --workdir "$dir" --verify "$dir/Replay/ZOLB02_Rep_01.zolb" 2>&1 | tail -n 1)
  [ "$verdict" = "verify ok" ] || verdict="verify FAILED"
  printf 'spell %s d%s %s %s\n' "$spell" "$d" "${end:-unended}" "$verdict"
  rm -rf "$dir"
  exit 0
fi
sim=${1:-build}/quorvane-sim
jobs=${2:-4}
"$sim" --list-spells | sed -n 's/^spell \([0-9]*\) .* difficulties \([0-9,]*\) met.*/\1 \2/p' |
  while read -r spell ds; do
    for d in $(echo "$ds" | tr ',' ' '); do echo "$sim $spell $d"; done
  done | xargs -P "$jobs" -L 1 "$0" --one | sort -k2,2n -k3,3
