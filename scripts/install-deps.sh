#!/usr/bin/env bash
# Installs the Debian packages one task needs.
# Usage: install-deps.sh GROUP...   (build, test, bench, package, tables, screenshots)
# build is what `make run` needs; every other group adds to it.
# Idempotent: refreshes the package lists only when something is missing.
set -euo pipefail

build=(
  build-essential cmake ninja-build pkg-config scdoc
  libssl-dev nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev libargon2-dev libutf8proc-dev
  binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file libxml2-utils lintian
  clang-16 libclang-rt-16-dev clang-format-16 clang-tidy-16
  g++-mingw-w64-x86-64-posix googletest wine64 nsis osslsigncode
)
bench=(
  libbenchmark-dev
)
package=(
  dpkg-dev file
)
# The Unicode Character Database that scripts/gen-unicode-tables.py reads.
tables=(
  unicode-data
)
# The README's screenshots (scripts/screenshots.sh): a virtual X server.
screenshots=(
  xvfb
)

[ $# -gt 0 ] || { echo "usage: $0 build|test|bench|package|tables|screenshots..." >&2; exit 2; }
packages=("${build[@]}")
for group in "$@"; do
  case $group in
  build | test | bench | package | tables | screenshots) declare -n list=$group; packages+=("${list[@]}"); unset -n list ;;
  *) echo "$0: unknown group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# env, not export: sudo resets the environment it passes on.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
