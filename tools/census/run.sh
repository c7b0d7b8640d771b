#!/bin/sh
# The fire and route census of every mode at every difficulty, played by the simulator's bot:
# the story's chapters one by one (practice), the special chapter, the release battle and the
# purple wing. One summary line per run.
#   tools/census/run.sh [BUILD_DIR] [EVERY]   (EVERY: a route search every N frames, 1 by default)
set -eu
build=${1:-build}
every=${2:-1}
# The release battle lasts as long as the bot survives: a cap keeps the run finite.
frames=200000
battle_frames=36000
run() {
  label=$1
  shift
  summary=$("$build/quorvane-sim" "$@" --bot --census "$every" | grep '^census frames' | sed 's/^census //')
  printf '%-22s %s\n' "$label" "$summary"
}
for d in 0 1 2; do
  for c in 1 2 3 4 5; do run "chapter $c d$d" --mode 1 --chapter "$c" --difficulty "$d" --frames $frames; done
  run "special d$d" --mode 2 --difficulty "$d" --frames $frames
  run "release-battle d$d" --mode 3 --difficulty "$d" --frames $battle_frames
  run "purple-wing d$d" --mode 4 --difficulty "$d" --frames $frames
done
