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
  # lrelease, which compiles the translations, and Qt's own translations
  qt6-l10n-tools qt6-translations-l10n
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev libargon2-dev libutf8proc-dev
  binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file libxml2-utils lintian
  clang-16 libclang-rt-16-dev clang-format-16 clang-tidy-16
  g++-mingw-w64-x86-64-posix googletest wine64 nsis osslsigncode
  xvfb openbox trayer xdotool xclip x11-utils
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
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt_get() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }  # sudo resets the environment

# The tests build Qt for Windows from Debian's qt6-base source, which needs a
# deb-src entry: the same addresses and suites as the machine's Debian entries
# for its release, read from the package lists, signed by the same archive keys.
src_list=/etc/apt/sources.list.d/corvane-deb-src.list
needs_src=
[[ " $* " == *" test "* ]] && [ ! -f "$src_list" ] && needs_src=1
[ ${#missing[@]} -eq 0 ] && [ -z "$needs_src" ] && exit 0

apt_get update -qq
if [ -n "$needs_src" ]; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  entries=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Origin: Debian' 'Created-By: Packages' | awk -v c="$codename" '$2 == c || index($2, c "-") == 1' | sort -u)
  [ -n "$entries" ] || { echo "$0: no Debian $codename entry to take a deb-src entry from" >&2; exit 1; }
  signed=
  [ -f "$keyring" ] && signed="[signed-by=$keyring] "
  sed "s|^|deb-src $signed|" <<<"$entries" | "${sudo[@]}" tee "$src_list" >/dev/null
  apt_get update -qq
fi
[ ${#missing[@]} -eq 0 ] || apt_get install -y -qq --no-install-recommends "${missing[@]}"
