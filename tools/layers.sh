#!/usr/bin/env bash
# The include directions of src/, folder by folder, checked against the layers: a file may
# include its own layer and the ones below it, never one above.
#   tools/layers.sh [SRC [OBJDIR]]    (default: the src/ next to this script's folder)
# Prints, for each folder, the folders its files include and how often; then every include
# that points upward. Given the folder of the game library's object files (OBJDIR, laid out
# as src/), it checks the symbols too (see Links below). Exits 1 when anything points upward.
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}
objdir=${2:-}

# Lowest first; folders on one line are one layer. The object kinds are one layer in the
# layout, in this order inside it: a kind may use the ones before it.
layers=(
  "platform"
  "input sound assets lang"
  "persist"
  "objects"
  "game"
  "effects" "scenery" "items" "hud" "player" "shots" "enemies" "bosses"
  "world"
  "stage"
  "app scenes"
)
# Uses inside the kinds' layer still against its order, FROM TO, each with what it needs;
# any other use against the order fails, and so does an entry no include needs any more.
unordered=(
  "items player"    # an item flies to the player and reads its colour
  "hud player"      # the portrait shows the player's colour
  "hud enemies"     # the hit-point bar keeps its enemy as a ZakoRef
  "player enemies"  # player shots home on enemies: ZakoRef, the target search
  "player bosses"   # ... and on bosses, in the boss pool
  "enemies bosses"  # a ZakoRef and the boss emitters find the boss in its pool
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
# FROM:TO,... of the unordered pairs whose two folders are there.
tolerated=$(for p in "${unordered[@]}"; do
  read -r a b <<< "$p"
  if [ -d "$src/$a" ] && [ -d "$src/$b" ]; then printf '%s:%s,' "$a" "$b"; fi
done)
upward=$(grep -rnE '^#include "[a-z_0-9]+/' "$src" --include='*.h' --include='*.cpp' |
  awk -v src="$src/" -v levels="$levels" -v tolerated="$tolerated" '
    BEGIN { n = split(levels, pairs, " "); for (i = 1; i <= n; i++) { split(pairs[i], kv, "="); lv[kv[1]] = kv[2] }
            n = split(tolerated, t, ","); for (i = 1; i <= n; i++) if (t[i] != "") ok[t[i]] = 1 }
    {
      split($0, parts, ":"); file = parts[1]; sub(src, "", file)
      from = file; sub(/\/.*/, "", from)
      to = $0; sub(/^[^"]*"/, "", to); sub(/\/.*/, "", to)
      if (!(to in lv) || lv[to] <= lv[from]) next
      if ((from ":" to) in ok) { seen[from ":" to] = 1; next }
      line = $0; sub(src, "", line); print "upward: src/" line
    }
    END { for (p in ok) if (!(p in seen)) { sub(":", " ", p); print "in order now: \"" p "\" (take it off the unordered list)" } }')
if [ -n "$upward" ]; then
  echo "$upward"
  bad=1
fi

# ---- Links: what a folder declares, defines and uses -------------------------------------
# With the game library's object files (OBJDIR), the same rule for symbols: a symbol declared
# in a header of one folder and defined in a higher one, or used from a folder below the one
# that defines it, points upward, unless it is declared in one of the seams below.
# Only namespace-scope functions and variables and the members of namespace-scope classes are
# looked at (inline and template code is defined where it is declared). A seam passes calls
# only: a variable lives in the folder that declares it.
seams=(
  "objects/sweeps.h"       # every kind asks for the sweeps; the world, which knows every pool, runs them
  "hud/events.h"           # the actors open an event; the game flow's event classes run it
  "stage/scene_changes.h"  # the game flow asks for a scene change; the scenes carry it out
)
if [ -n "$objdir" ]; then
  [ -d "$objdir" ] || { echo "layers: no object folder $objdir"; exit 1; }
  # NAME HEADER for every namespace-scope declaration of a header (a class by its name).
  # Only what is declared straight in namespace qv counts (the platform's own is plat::).
  # shellcheck disable=SC2016  # the awk program's own $ fields
  decls=$(cd "$src" && find . -name '*.h' | sed 's|^\./||' | sort | xargs awk '
    FNR == 1 { depth = 0 }
    /^namespace [A-Za-z_:]* *\{/ { ns[++depth] = $2; next }
    /^namespace *\{/ { ns[++depth] = "(anonymous)"; next }
    /^\}  \/\/ namespace/ { if (depth > 0) depth--; next }
    /^[ \t]*\/\// || depth == 0 || ns[depth] != "qv" { next }
    /^(class|struct) [A-Za-z_][A-Za-z0-9_]*[^;]*$/ { n = $2; sub(/[^A-Za-z0-9_].*/, "", n); print n, FILENAME; next }
    /^extern / { line = $0; sub(/[ \t]*(\[[^]]*\])?[ \t]*(=.*)?;.*$/, "", line); n = line; sub(/.*[^A-Za-z0-9_]/, "", n); print n, FILENAME; next }
    /^[A-Za-z_][^=;]*[ *&][A-Za-z_][A-Za-z0-9_]*\(/ && !/^(return|using|template|namespace|class|struct|enum|typedef)[ <]/ {
      line = $0; sub(/\(.*/, "", line); n = line; sub(/.*[^A-Za-z0-9_]/, "", n); print n, FILENAME
    }')
  # FOLDER KIND NAME for every symbol of the game's namespace an object file defines (D) or uses (U).
  # An object left from a source file since removed is not part of the game.
  syms=$(find "$objdir" -name '*.o' | sort | while read -r o; do
    rel=${o#"$objdir"/}
    [ -f "$src/${rel%.o}" ] || continue
    folder=${rel%%/*}
    nm -C -g "$o" | awk -v f="$folder" '
      $1 == "U" { s = $2; for (i = 3; i <= NF; i++) s = s " " $i; k = "U"; t = s ~ /\(/ ? "fn" : "var" }
      NF >= 3 && $2 ~ /^[TDBR]$/ { s = $3; for (i = 4; i <= NF; i++) s = s " " $i; k = "D"; t = $2 == "T" ? "fn" : "var" }
      k != "" && s ~ /^qv::/ && s !~ /[<>]|operator|\(anonymous/ {
        sub(/\(.*/, "", s); n = split(s, p, "::")
        if (n == 2) print f, k, p[2], t
        else if (n == 3 && p[2] ~ /^[A-Z]/) print f, k, p[2], t
      }
      { k = "" }'
  done | sort -u)
  links=$(awk -v levels="$levels" -v seams="${seams[*]}" -v tolerated="$tolerated" '
    BEGIN { n = split(levels, pairs, " "); for (i = 1; i <= n; i++) { split(pairs[i], kv, "="); lv[kv[1]] = kv[2] }
            n = split(seams, s, " "); for (i = 1; i <= n; i++) seam[s[i]] = 1
            n = split(tolerated, t, ","); for (i = 1; i <= n; i++) if (t[i] != "") ok[t[i]] = 1 }
    FNR == NR { h = $2; f = h; sub(/\/.*/, "", f); declared[$1] = declared[$1] " " h; next }
    $2 == "D" { if ($3 in definer) definer[$3] = definer[$3] " " $1; else definer[$3] = $1; kind[$3] = $4; next }
    { use[++u] = $1 " " $3 }
    END {
      for (name in definer) {
        if (split(definer[name], ds, " ") != 1) continue
        d = ds[1]; nh = split(declared[name], hs, " ")
        for (i = 1; i <= nh; i++) {
          f = hs[i]; sub(/\/.*/, "", f)
          if (!(hs[i] in seam && kind[name] == "fn") && (f in lv) && (d in lv) && lv[d] > lv[f] && !((f ":" d) in ok))
            print "declared low: " name " in src/" hs[i] ", defined in src/" d "/"
        }
      }
      for (i = 1; i <= u; i++) {
        split(use[i], p, " "); name = p[2]
        if (!(name in definer) || split(definer[name], ds, " ") != 1) continue
        d = ds[1]; viaSeam = 0; nh = split(declared[name], hs, " ")
        for (j = 1; j <= nh; j++) if (hs[j] in seam && kind[name] == "fn") viaSeam = 1
        if (!viaSeam && (p[1] in lv) && (d in lv) && lv[d] > lv[p[1]] && !((p[1] ":" d) in ok))
          print "used low: " name " from src/" p[1] "/, defined in src/" d "/"
      }
    }' <(echo "$decls") <(echo "$syms") | sort -u)
  if [ -n "$links" ]; then
    echo "$links"
    bad=1
  fi
fi

if [ "$bad" = 1 ]; then
  echo "layers: includes or symbols point upward"
  exit 1
fi
echo "layers: every include${objdir:+ and every symbol} points down or across"
