#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and benchmark CorVane.
# Idempotent: refreshes the package lists only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libssl-dev libargon2-dev libutf8proc-dev nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file libxml2-utils
  g++-mingw-w64-x86-64-posix googletest wine64
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
