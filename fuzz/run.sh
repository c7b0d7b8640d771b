#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan, UBSan) into build-fuzz/, over a music decoder built
# under the same sanitizers (fuzz/build_decoder.sh), seeds each corpus with files
# the game itself writes or reads, and runs every target for SECONDS (default 60), FUZZ_JOBS
# of them at once (default 1).
# Exits non-zero on a finding; the crashing input is left in build-fuzz/findings/.
#   [FUZZ_JOBS=N] fuzz/run.sh [SECONDS [TARGET...]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=${*:-fuzz_settings fuzz_keys fuzz_replay fuzz_model fuzz_picture fuzz_music fuzz_input_script}
game=$top/build
out=$top/build-fuzz
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

mkdir -p "$out"
decoder=$(JOBS=$jobs "$top/fuzz/build_decoder.sh")
CC=clang CXX=clang++ cmake -S "$top" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON -DQV_SANITIZE=ON \
  -DQV_FUZZ_DECODER="$decoder" > "$out/configure.log" 2>&1 || { cat "$out/configure.log"; exit 1; }
cmake --build "$out" -j "$jobs" > "$out/build.log" 2>&1 || { tail -50 "$out/build.log"; exit 1; }

# Seeds: what a short run of the game leaves behind, the committed replays, the data tree.
seed=$(mktemp -d)
trap 'rm -rf "$seed"' EXIT
"$game/quorvane-sim" --frames 30 --workdir "$seed/run" > /dev/null
seed_into() {
  local target=$1
  shift
  mkdir -p "$out/corpus/$target"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$out/corpus/$target/"; done
  return 0
}
seed_into fuzz_settings "$seed/run/Save/System.zolb"
seed_into fuzz_keys "$seed/run/Save/Key.zolb"
seed_into fuzz_replay "$top"/tests/golden/*.zolb
seed_into fuzz_model $(ls -S "$game"/data/model/*.mqo | tail -n 4)
seed_into fuzz_picture $(ls -S $(find "$game/data/img" -name '*.png') | tail -n 12)
# Music: the start of the shortest pieces (headers and first pages), small enough to mutate.
mkdir -p "$out/corpus/fuzz_music"
ls -S "$game"/data/BGM/*.ogg | tail -n 3 | while IFS= read -r f; do
  head -c 16384 "$f" > "$out/corpus/fuzz_music/$(basename "$f")"
done
seed_into fuzz_input_script "$top"/tools/sim/*.input "$top"/tests/golden/*.input

mkdir -p "$out/findings"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$top/fuzz/ubsan.supp
# A piece of music that takes seconds to open stalls the game's start: a finding too.
timeout_of() { [ "$1" = fuzz_music ] && echo 5 || echo 20; }
fuzz_one() {
  local t=$1
  "$out/fuzz/$t" -max_total_time="$seconds" -timeout="$(timeout_of "$t")" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$t-" "$out/corpus/$t" 2> "$out/$t.log"
}
# FUZZ_JOBS targets at once (default one after another).
parallel=${FUZZ_JOBS:-1}
running=0
for t in $targets; do
  echo "fuzz $t for ${seconds}s"
  fuzz_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
found=0
for t in $targets; do
  if ls "$out/findings/$t-"* > /dev/null 2>&1 || ! grep -q "stat::number_of_executed_units" "$out/$t.log"; then
    tail -40 "$out/$t.log"
    echo "fuzz $t: a finding, see $out/findings"
    found=1
    continue
  fi
  echo "$t:"
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$out/$t.log" | sed "s/^/  /"
done
exit "$found"
