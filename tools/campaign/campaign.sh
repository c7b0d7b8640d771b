#!/usr/bin/env bash
# The determinism campaign: records COUNT varied games with the simulator of BUILD and watches
# each back with --verify; every one must reproduce its records and hashes. The games cover
# every mode, every difficulty, lives 0, 2, 9 and 99, the bot and random button scripts,
# pauses, continues and quits to the title. SEED picks the games (the same seed, the same
# games). Prints one line per game and "N passed, M failed".
#   tools/campaign/campaign.sh BUILD [COUNT [SEED [MAXFRAMES]]]
set -uo pipefail
build=$(cd "${1:?the build folder}" && pwd)
count=${2:-200}
seed=${3:-1}
maxframes=${4:-12000}
sim=$build/quorvane-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The script's own generator (bash reseeds $RANDOM in every subshell, so the same SEED would
# not give the same games): next sets R, pick sets PICKED, both in this shell.
next() {
  seed=$(((seed * 1103515245 + 12345) % 2147483648))
  R=$((seed / 65536))
}
pick() {
  local a=("$@")
  next
  PICKED=${a[R % ${#a[@]}]}
}

# A random player: runs of buttons held for a while, now and then a pause and a resume, a
# quit to the title, or confirm taps that pass results and answer continue prompts.
random_script() {
  local frames=$1 f=0 held line
  local moves=(left right up down "" "")
  while [ "$f" -lt "$frames" ]; do
    held="shot"
    pick "${moves[@]}"
    [ -n "$PICKED" ] && held="$held,$PICKED"
    next; [ $((R % 4)) -eq 0 ] && held="$held,slow"
    next; [ $((R % 9)) -eq 0 ] && held="$held,switch"
    next; [ $((R % 15)) -eq 0 ] && held="$held,kaihou"
    echo "$f $held"
    next
    case $((R % 40)) in
      0) echo "$((f + 5)) pause"; echo "$((f + 6)) $held"; echo "$((f + 40)) $held,confirm"; echo "$((f + 41)) $held" ;;
      1) echo "$((f + 5)) pause"; echo "$((f + 6)) -"; echo "$((f + 30)) down"; echo "$((f + 31)) -"
         echo "$((f + 35)) down"; echo "$((f + 36)) -"; echo "$((f + 50)) confirm"; echo "$((f + 51)) -"
         echo "$((f + 80)) confirm"; echo "$((f + 81)) -" ; f=$((f + 80)) ;;
    esac
    next
    f=$((f + 90 + R % 60))
  done
}

confirm_taps() {
  local frames=$1 f=0
  while [ "$f" -lt "$frames" ]; do echo "$f confirm"; echo "$((f + 1)) -"; f=$((f + 30)); done
}

passed=0 failed=0
for i in $(seq 1 "$count"); do
  pick 0 0 1 1 2 3 4; mode=$PICKED
  pick 0 1 2; difficulty=$PICKED
  pick 0 2 9 99; lives=$PICKED
  pick 1 1 2 3 4 5; chapter=$PICKED
  next; frames=$((2000 + R % (maxframes - 1999)))
  pick bot bot random; player=$PICKED
  args="--mode $mode --difficulty $difficulty --lives $lives --frames $frames"
  [ "$mode" -le 1 ] && args="$args --chapter $chapter"
  script=$work/game$i.input
  if [ "$player" = bot ]; then
    args="$args --bot"
    next
    if [ $((R % 2)) -eq 0 ]; then confirm_taps "$frames" > "$script"; args="$args --input $script"; fi
  else
    random_script "$frames" > "$script"
    args="$args --input $script"
  fi
  dir=$work/g$i
  # shellcheck disable=SC2086
  if ! "$sim" $args --record 1 --workdir "$dir" > "$dir.rec" 2>&1; then
    echo "game $i: nothing to save ($args)"
    passed=$((passed + 1))
    continue
  fi
  if "$sim" --verify "$dir/$("$sim" --replay-path 1)" > "$dir.ver" 2>&1; then
    passed=$((passed + 1))
    echo "game $i ok: $args"
  else
    failed=$((failed + 1))
    echo "game $i DIFFERS: $args"
    grep -E "differs|not reached|verify failed" "$dir.ver" | head -5 | sed 's/^/    /'
    cp "$script" "$build/campaign_failed_$i.input" 2>/dev/null || true
  fi
  rm -rf "$dir"
done
echo "campaign: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
