#!/usr/bin/env bash
# The PNG files of the Windows icon, smallest first: the desktop theme's
# sizes and the 24 pixels only Windows uses (all drawn by scripts/draw-icons.py).
root=$(cd "$(dirname "$0")/../.." && pwd)
for size in 16 24 32 48 64 128 256; do
  if [ "$size" = 24 ]; then
    echo "$root/resources/windows/corvane-24.png"
  else
    echo "$root/resources/icons/hicolor/${size}x${size}/apps/app.corvane.CorVane.png"
  fi
done
