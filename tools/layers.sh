#!/usr/bin/env bash
# The include directions of src/, folder by folder, checked against the layers: a file may
# include its own layer and the ones below it, never one above.
#   tools/layers.sh [SRC]    (default: the src/ next to this script's folder)
# Prints, for each folder, the folders its files include and how often; then every include
# that points upward. Exits 1 when there is one.
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}

# Lowest first; folders on one line are one layer.
layers=(
  "platform"
  "input sound assets lang"
  "persist"
  "objects"
  "game"
  "player shots enemies bosses effects items scenery hud"
  "world"
  "stage"
  "app scenes"
)

declare -A level
for i in "${!layers[@]}"; do
  for f in ${layers[$i]}; do level[$f]=$i; done
done

for dir in "$src"/*/; do
  name=$(basename "$dir")
  if [ -z "${level[$name]+x}" ]; then
    echo "src/$name: a folder with no layer (add it to tools/layers.sh)"
    exit 1
  fi
done

bad=0
for i in "${!layers[@]}"; do
  for f in ${layers[$i]}; do
    [ -d "$src/$f" ] || continue
    summary=$(grep -rhoE '^#include "[a-z_0-9]+/' "$src/$f" --include='*.h' --include='*.cpp' |
              sed -E 's/^#include "([a-z_0-9]+)\//\1/' | grep -vx "$f" | sort | uniq -c |
              awk '{printf " %s(%s)", $2, $1}' || true)
    printf 'layer %d %-9s includes:%s\n' "$i" "$f" "${summary:- nothing else}"
  done
done
# One pass over every include line: FILE:LINE:#include "FOLDER/...".
levels=$(for f in "${!level[@]}"; do printf '%s=%s ' "$f" "${level[$f]}"; done)
upward=$(grep -rnE '^#include "[a-z_0-9]+/' "$src" --include='*.h' --include='*.cpp' |
  awk -v src="$src/" -v levels="$levels" '
    BEGIN { n = split(levels, pairs, " "); for (i = 1; i <= n; i++) { split(pairs[i], kv, "="); lv[kv[1]] = kv[2] } }
    {
      split($0, parts, ":"); file = parts[1]; sub(src, "", file)
      from = file; sub(/\/.*/, "", from)
      to = $0; sub(/^[^"]*"/, "", to); sub(/\/.*/, "", to)
      if ((to in lv) && lv[to] > lv[from]) { line = $0; sub(src, "", line); print "upward: src/" line }
    }')
if [ -n "$upward" ]; then
  echo "$upward"
  bad=1
fi
if [ "$bad" = 1 ]; then
  echo "layers: includes point upward"
  exit 1
fi
echo "layers: every include points down or across"
