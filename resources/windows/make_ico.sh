#!/usr/bin/env bash
# Writes an .ico that holds one PNG image unchanged (Windows reads PNG icon
# entries since Vista), so the Windows icon is byte for byte the app icon.
# Rerun it whenever the app icon changes:
#   resources/windows/make_ico.sh resources/icons/corvane_icon.png resources/windows/corvane.ico
set -euo pipefail

png=$1
ico=$2
size=$(stat -c %s "$png")
# Width and height from the PNG header, big-endian at offsets 16 and 20.
read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$png")
width=$((w3 << 24 | w2 << 16 | w1 << 8 | w0))
height=$((h3 << 24 | h2 << 16 | h1 << 8 | h0))
if ((width > 256 || height > 256)); then
  echo "make_ico.sh: $png is larger than 256 pixels" >&2
  exit 1
fi

byte() { printf "\\x$(printf %02x $(($1 & 255)))"; }
le16() { byte "$1"; byte $(($1 >> 8)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }

{
  le16 0; le16 1; le16 1           # reserved, type icon, one image
  byte "$width"; byte "$height"    # 256 is stored as 0
  byte 0; byte 0                   # no palette, reserved
  le16 1; le16 32                  # planes, bits per pixel
  le32 "$size"; le32 22            # image size, offset just past this header
  cat "$png"
} >"$ico"
