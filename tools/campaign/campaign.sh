#!/usr/bin/env bash
# The determinism campaign: records COUNT varied games with the simulator of BUILD and watches
# each back with --verify, from its first recorded chapter and from every later one; every
# watch must reproduce its records and hashes. The games cover every mode, every difficulty,
# lives 0, 2, 9 and 99 (9 most often: the most a start screen gives, and a chapter cleared
# without a miss adds one), the bot and random button scripts, pauses, continues and quits to
# the title, long story games through several chapters, and runs that watch a replay from
# the menus in the middle: a game given up, a replay watched from the replay browser, then
# either the run ends while it plays (the recording must refuse, naming why) or a new game
# is started from the menu and recorded.
# SEED picks the games (the same seed, the same games); CAMPAIGN_JOBS games run at once
# (default 1). Prints one line per game and "N passed, M failed".
#   [CAMPAIGN_JOBS=N] tools/campaign/campaign.sh BUILD [COUNT [SEED [MAXFRAMES]]]
set -uo pipefail
build=$(cd "${1:?the build folder}" && pwd)
count=${2:-200}
seed=${3:-1}
maxframes=${4:-12000}
jobs=${CAMPAIGN_JOBS:-1}
sim=$build/quorvane-sim
golden=$(cd "$(dirname "$0")/../../tests/golden" && pwd)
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

# A tap of a button at frame $1, released three frames later.
tap() { echo "$1 $2"; echo "$(($1 + 3)) -"; }

# A random player from frame $1 to $2: runs of buttons held for a while, now and then a pause
# and a resume, confirm taps that pass results and answer continue prompts, and (unless $3
# is "stay") a quit to the title from the pause.
random_script() {
  local f=$1 frames=$2 stay=${3:-} held
  local moves=(left right up down "" "")
  # The last run ends clear of $2, where another script may take over.
  while [ $((f + 100)) -lt "$frames" ]; do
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
      1) if [ -z "$stay" ]; then quit_from_pause $((f + 5)); f=$((f + 80)); fi ;;
    esac
    next
    f=$((f + 90 + R % 60))
  done
}

# Paused at $1, then "中断" and yes: the title shows about 300 frames later.
quit_from_pause() {
  local f=$1
  echo "$f pause"; echo "$((f + 1)) -"
  tap $((f + 30)) down; tap $((f + 35)) down; tap $((f + 50)) confirm; tap $((f + 80)) confirm
}

confirm_taps() {
  local frames=$1 f=0
  while [ "$f" -lt "$frames" ]; do echo "$f confirm"; echo "$((f + 1)) -"; f=$((f + 30)); done
}

# A game played from frame 0 and given up at $1; from the title, the replay browser and its
# slot 00 watched; then, when $2 is not "end", that replay given up at $2 and a new story
# game started from the menu, played to $3. Frames follow the screens' own timings.
watch_script() {
  local quit=$1 stop=$2 frames=$3
  random_script 0 "$quit" stay
  quit_from_pause "$quit"
  local t=$((quit + 400))
  tap $t confirm; tap $((t + 49)) left; tap $((t + 58)) left
  tap $((t + 67)) confirm; tap $((t + 136)) confirm; tap $((t + 205)) confirm
  [ "$stop" = end ] && return
  quit_from_pause "$stop"
  t=$((stop + 400))
  # The menu opens on the story; its start screen; the controls card when it shows.
  tap $t confirm; tap $((t + 67)) confirm; tap $((t + 136)) confirm; tap $((t + 205)) confirm
  random_script $((t + 250)) "$frames"
}

# Every game's arguments first, in this shell, so that the generator gives the same games
# however many run at once.
for i in $(seq 1 "$count"); do
  pick 0 0 1 1 2 3 4; mode=$PICKED
  pick 0 1 2; difficulty=$PICKED
  pick 0 2 9 9 9 99; lives=$PICKED
  pick 1 1 2 3 4 5; chapter=$PICKED
  next; frames=$((2000 + R % (maxframes - 1999)))
  pick bot bot random random watch deep; player=$PICKED
  args="--mode $mode --difficulty $difficulty --lives $lives --frames $frames"
  [ "$mode" -le 1 ] && args="$args --chapter $chapter"
  script=$work/game$i.input
  watched=
  if [ "$player" = deep ]; then
    # The bot with lives to spare, for long: through chapters, each watched from in turn.
    pick 9 9 99; lives=$PICKED
    pick 1 1 2; chapter=$PICKED
    next; frames=$((2 * maxframes + R % (2 * maxframes)))
    args="--mode 0 --difficulty $difficulty --lives $lives --chapter $chapter --frames $frames --bot"
  elif [ "$player" = bot ]; then
    args="$args --bot"
    next
    if [ $((R % 2)) -eq 0 ]; then confirm_taps "$frames" > "$script"; args="$args --input $script"; fi
  elif [ "$player" = random ]; then
    random_script 0 "$frames" > "$script"
    args="$args --input $script"
  else
    # A watch needs lives to spare before it (a game over has no pause to give up from).
    pick 2 9 99; args="--mode 0 --difficulty $difficulty --lives $PICKED"
    next; quit=$((600 + R % 1500))
    next; stop=$((quit + 1000 + R % 2000))
    pick "$stop" "$stop" end; stop=$PICKED
    frames=$((quit + 1000 + R % 1000))
    [ "$stop" != end ] && frames=$((stop + 2000 + R % (maxframes - 1999)))
    watch_script "$quit" "$stop" "$frames" > "$script"
    pick "$golden"/*.zolb; watched=$PICKED
    args="$args --frames $frames --input $script"
  fi
  echo "$args" > "$work/args$i"
  echo "$watched" > "$work/watched$i"
done

# One game: recorded, then watched back from its first recorded chapter and every later one
# (a story replay can be watched from each chapter it has a record of). Prints its line.
play_game() {
  local i=$1 args watched dir rec
  args=$(cat "$work/args$i")
  watched=$(cat "$work/watched$i")
  dir=$work/g$i
  mkdir -p "$dir/Replay"
  [ -n "$watched" ] && cp "$watched" "$dir/$("$sim" --replay-path 0)"
  rec=$dir.rec
  # shellcheck disable=SC2086
  if ! "$sim" $args --record 1 --workdir "$dir" > "$rec" 2>&1; then
    if grep -q "replay watched from the menus" "$rec"; then
      echo "game $i ok: ended watching a replay, nothing recorded ($args)"
    elif grep -q "no game was played" "$rec"; then
      echo "game $i ok: nothing to save ($args)"
    else
      echo "game $i FAILED to record: $args"
      tail -3 "$rec" | sed 's/^/    /'
    fi
    rm -rf "$dir" "$rec"
    return
  fi
  local file from=() c first result=ok
  file=$dir/$("$sim" --replay-path 1)
  first=$(sed -n 's/^record slot .* start chapter \([0-9]*\) .*/\1/p' "$rec")
  if grep -q "^record slot .* kind 0 " "$rec"; then
    for c in $(sed -n 's/^chapter \([0-9]\) recorded .*/\1/p' "$rec"); do
      [ "$c" -gt "$first" ] && from+=("$c")
    done
  fi
  if ! "$sim" --verify "$file" > "$dir.ver" 2>&1; then
    result="DIFFERS from chapter $first"
    grep -E "differs|not reached|verify failed|--verify" "$dir.ver" | head -5 | sed 's/^/    /' > "$dir.why"
  fi
  for c in "${from[@]}"; do
    if ! "$sim" --verify "$file" --chapter "$c" > "$dir.ver$c" 2>&1; then
      result="DIFFERS from chapter $c"
      grep -E "differs|not reached|verify failed|--verify" "$dir.ver$c" | head -5 | sed 's/^/    /' >> "$dir.why"
    fi
  done
  if [ "$result" = ok ]; then
    echo "game $i ok: $args (verified from chapters $first${from[*]:+ ${from[*]}})"
  else
    echo "game $i $result: $args"
    cat "$dir.why"
    cp "$(sed -n 's/.*--input \([^ ]*\).*/\1/p' <<< "$args")" "$build/campaign_failed_$i.input" 2>/dev/null || true
  fi
  rm -rf "$dir" "$dir".*
}

running=0
for i in $(seq 1 "$count"); do
  play_game "$i" > "$work/result$i" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
passed=0 failed=0
for i in $(seq 1 "$count"); do
  cat "$work/result$i"
  if grep -q "^game $i ok" "$work/result$i"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "campaign: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
