#!/bin/sh
# The game's resident memory at the title: starts BUILD/quorvane (offscreen, dummy audio) in
# a fresh work folder whose settings already hold a name (so the first start's prompts are
# skipped), waits SECONDS, then prints VmRSS and VmHWM and the largest mappings.
#   tools/memory/title_memory.sh [BUILD] [SECONDS]
set -eu
build=$(cd "${1:-build}" && pwd)
wait=${2:-8}
work=$(mktemp -d /tmp/quorvane-memory-XXXXXX)
game=
# The game goes with the script, however it ends (a reader of its output may stop early).
trap '[ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 1' HUP INT PIPE TERM
# The screens tour leaves settings of a player who has been through the name entry.
"$build/quorvane-sim" --frames 9400 --input "$(dirname "$0")/../sim/screens_tour.input" \
  --workdir "$work/seed" >/dev/null
mkdir "$work/run"
cp -r "$work/seed/Save" "$work/run/"
cd "$work/run"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/quorvane" >"$work/log" 2>&1 &
game=$!
sleep "$wait"
if ! kill -0 "$game" 2>/dev/null; then
  echo "the game ended early:" >&2
  cat "$work/log" >&2
  exit 1
fi
grep -E '^(VmRSS|VmHWM|RssAnon|RssFile)' "/proc/$game/status"
echo "largest mappings (resident kB, name):"
awk '/^[0-9a-f]+-[0-9a-f]+ /{name = $6 == "" ? "[anonymous]" : $6}
     /^Rss:/{ if ($2 >= 4096) print "  " $2, name }' "/proc/$game/smaps" | sort -rn | head -12
kill "$game"
wait "$game" 2>/dev/null || true
game=
