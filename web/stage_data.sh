#!/usr/bin/env bash
# Stages the page's data from the desktop build's data folder:
#   web/stage_data.sh NATIVE_DATA PAGE_DATA SOURCES PAGE_MUSIC
# The font is cut down to the characters the game's sources print: the whole CJK face would
# be a third of the download. The music, most of the rest, is left out of PAGE_DATA (the
# package the page loads before it starts) and put in PAGE_MUSIC, from where the page fetches
# a piece when it first plays; PAGE_DATA's music_table.txt gives each piece's rate and
# length, which the game needs from the start.
set -euo pipefail
native=$1 out=$2 sources=$3 music=$4
font=data2.zolb
if [ ! -f "$native/$font" ]; then echo "stage_data.sh: no data in $native (build the desktop game first)" >&2; exit 1; fi
rm -rf "$out"
mkdir -p "$out"
cp -a "$native"/. "$out"/
rm "$out/$font"
# Every character in the sources, and the whole of printable ASCII for names and numbers.
chars=$(mktemp)
trap 'rm -f "$chars"' EXIT
python3 - "$sources" > "$chars" <<'PY'
import pathlib, sys
seen = {chr(c) for c in range(0x20, 0x7f)}
for p in pathlib.Path(sys.argv[1]).rglob('*'):
    if p.suffix in ('.cpp', '.h', '.po', '.txt') and p.is_file():
        seen.update(c for c in p.read_text(encoding='utf-8', errors='ignore') if ord(c) >= 0x20)
sys.stdout.write(''.join(sorted(seen)))
PY
pyftsubset "$native/$font" --font-number=0 --text-file="$chars" --layout-features='*' \
  --output-file="$out/$font" 2> /dev/null
echo "stage_data.sh: font $(stat -c %s "$native/$font") -> $(stat -c %s "$out/$font") bytes, $(wc -m < "$chars") characters"

rm -rf "$music"
mkdir -p "$music"
(cd "$out" && find . -name '*.ogg' -printf '%P\n') | while IFS= read -r piece; do
  mkdir -p "$music/$(dirname "$piece")"
  mv "$out/$piece" "$music/$piece"
done
find "$out" -type d -empty -delete
python3 "$(dirname "$0")/music_table.py" "$music" > "$out/music_table.txt"
echo "stage_data.sh: music $(du -sb "$music" | cut -f1) bytes in $(wc -l < "$out/music_table.txt") pieces, fetched when played"
