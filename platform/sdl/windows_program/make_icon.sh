#!/usr/bin/env bash
# make_icon.sh -- the Windows icon (.ico) from the painted menu icons: every PNG given, each kept
# as PNG inside the .ico (Windows reads PNG entries from Vista on), in the order given.
#
#   make_icon.sh OUT.ico ICON.png...
set -euo pipefail
out=$1
shift
# Numbers written as bytes, little-endian.
byte() { printf "\\$(printf '%03o' "$1")"; }
le16() { byte $(($1 & 255)); byte $(($1 >> 8 & 255)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
# A PNG's width and height, from its IHDR chunk.
side() { od -An -tu1 -j "$2" -N4 "$1" | awk '{ print ($1 * 16777216) + ($2 * 65536) + ($3 * 256) + $4 }'; }

count=$#
offset=$((6 + 16 * count))
{
  le16 0; le16 1; le16 "$count"
  for png in "$@"; do
    width=$(side "$png" 16)
    height=$(side "$png" 20)
    [ "$width" -le 256 ] && [ "$height" -le 256 ] || { echo "make_icon: $png is larger than 256 px" >&2; exit 1; }
    size=$(stat -c %s "$png")
    # 256 is written as 0; one plane, 32 bits a pixel.
    byte $((width & 255)); byte $((height & 255)); byte 0; byte 0
    le16 1; le16 32; le32 "$size"; le32 "$offset"
    offset=$((offset + size))
  done
  cat "$@"
} >"$out.part"
mv "$out.part" "$out"
