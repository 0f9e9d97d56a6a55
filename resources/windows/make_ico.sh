#!/usr/bin/env bash
# Writes an .ico that holds PNG images unchanged (Windows reads PNG icon
# entries since Vista), smallest first, so each size is byte for byte the
# picture drawn for it. Rerun it whenever the icons change:
#   resources/windows/make_ico.sh resources/windows/corvane.ico $(resources/windows/icon-sizes.sh)
# Usage: make_ico.sh <output.ico> <png>...
set -euo pipefail

ico=$1
shift

byte() { printf "\\x$(printf %02x $(($1 & 255)))"; }
le16() { byte "$1"; byte $(($1 >> 8)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }

{
  le16 0; le16 1; le16 $#              # reserved, type icon, image count
  offset=$((6 + 16 * $#))
  for png in "$@"; do
    # Width and height from the PNG header, big-endian at offsets 16 and 20.
    read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$png")
    width=$((w3 << 24 | w2 << 16 | w1 << 8 | w0))
    height=$((h3 << 24 | h2 << 16 | h1 << 8 | h0))
    if ((width > 256 || height > 256)); then
      echo "make_ico.sh: $png is larger than 256 pixels" >&2
      exit 1
    fi
    size=$(stat -c %s "$png")
    byte "$width"; byte "$height"      # 256 is stored as 0
    byte 0; byte 0                     # no palette, reserved
    le16 1; le16 32                    # planes, bits per pixel
    le32 "$size"; le32 "$offset"       # image size, where it starts
    offset=$((offset + size))
  done
  cat "$@"
} >"$ico"
