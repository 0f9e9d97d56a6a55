#!/usr/bin/env bash
# Lays out beside the Windows desktop module what it needs at run time: every
# DLL it and its plugins import, followed recursively, from Qt for Windows and
# MinGW-w64's C++ runtime; the platform and style plugins, which Qt loads by
# name; Qt's own translations for each language the program has, from
# Debian's package for the same Qt version (they are the same on every
# system); and qt.conf, which sends Qt to them.
# Usage: deploy-qt-windows.sh <Qt prefix> <folder of corvane-desktop.dll>
set -euo pipefail

qt=$1
dest=$2
root=$(cd "$(dirname "$0")/.." && pwd)
cxx=x86_64-w64-mingw32-g++-posix

# Where an import can come from; anything else is Windows' own.
search=("$qt/bin")
for runtime in libstdc++-6.dll libwinpthread-1.dll; do
  search+=("$(dirname "$("$cxx" -print-file-name="$runtime")")")
done

plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)
queue=("$dest/corvane-desktop.dll")
for plugin in "${plugins[@]}"; do
  mkdir -p "$dest/plugins/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$dest/plugins/$plugin"
  queue+=("$dest/plugins/$plugin")
done

declare -A seen
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r name; do
    key=${name,,}
    [ -z "${seen[$key]:-}" ] || continue
    seen[$key]=1
    for dir in "${search[@]}"; do
      # PE import names are case-insensitive.
      found=$(find "$dir" -maxdepth 1 -iname "$name" -print -quit)
      if [ -n "$found" ]; then
        cp "$found" "$dest/"
        queue+=("$dest/$(basename "$found")")
        break
      fi
    done
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\tDLL Name: //p')
done

mkdir -p "$dest/translations"
for ts in "$root"/translations/corvane_*.ts; do
  language=$(basename "$ts" .ts)
  cp "/usr/share/qt6/translations/qtbase_${language#corvane_}.qm" "$dest/translations/"
done

cp "$root/packaging/windows/qt.conf" "$dest/"
