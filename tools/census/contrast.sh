#!/bin/sh
# How well White and Black bullets stand out from the field behind them, per chapter: the
# simulator's bot plays each chapter (practice), the special chapter, the release battle and
# the purple wing, and every EVERY frames of live play the settled bullets' cores are
# compared with the field around them (the simulator's --contrast). One line per run:
# bullets measured, their mean contrast and the share of faint ones, per colour. Four runs
# go at a time.
#   tools/census/contrast.sh [BUILD_DIR] [DIFFICULTY] [EVERY]
set -eu
build=${1:-build}
sim=${SIM:-$build/quorvane-sim}  # SIM: another simulator binary of that build, for a before and after
difficulty=${2:-1}
every=${3:-600}
frames=60000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=""
f=$every
while [ "$f" -lt "$frames" ]; do
  shots="$shots --screenshot $f:$work/f.png"
  f=$((f + every))
done
run() {
  out=$1
  shift
  # shellcheck disable=SC2086
  "$sim" "$@" --difficulty "$difficulty" --bot --frames $frames --contrast $shots --workdir "$work/$out.d" \
    > "$work/$out" 2>/dev/null
}
summary() {
  awk -v label="$2" '
    $1 == "contrast" { n[$3] += $5; s[$3] += $5 * $7; faint[$3] += $9 }
    END {
      printf "%-16s", label
      split("white black", names, " ")
      for (i = 1; i <= 2; i++) {
        c = names[i]
        printf "  %s %5d mean %5.1f faint %4.1f%%", c, n[c], n[c] ? s[c] / n[c] : 0, n[c] ? 100 * faint[c] / n[c] : 0
      }
      printf "\n"
    }' "$work/$1"
}
mkdir -p "$work/1.d" "$work/2.d" "$work/3.d" "$work/4.d" "$work/5.d" "$work/s.d" "$work/r.d" "$work/p.d"
for c in 1 2 3 4; do run "$c" --mode 1 --chapter "$c" & done
wait
run 5 --mode 1 --chapter 5 &
run s --mode 2 &
run r --mode 3 &
run p --mode 4 &
wait
for c in 1 2 3 4 5; do summary "$c" "chapter $c"; done
summary s special
summary r release-battle
summary p purple-wing
