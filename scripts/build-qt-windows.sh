#!/usr/bin/env bash
# Builds Qt for Windows from Debian's own qt6-base source, the version the
# Linux build uses, with MinGW-w64 and only the parts the desktop uses. The
# result is kept in a cache folder outside the clone, keyed by the source
# version and this build's options, so fresh clones reuse it.
# Usage: build-qt-windows.sh        prints the Qt prefix, building it if missing
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$here/cmake/mingw-w64.cmake
version=$(dpkg-query -W -f '${source:Version}' qt6-base-dev)
upstream=${version%%+*}
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

# What changes the result: the source version, these options, the toolchain
# file and the compiler.
options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQt6HostInfo_DIR="$host_cmake/Qt6HostInfo"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # Network only for the single-instance local socket: no TLS, no HTTP.
  -DFEATURE_network=ON -DFEATURE_localserver=ON -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF -DFEATURE_http=OFF
  -DFEATURE_networkproxy=OFF -DFEATURE_udpsocket=OFF -DFEATURE_dnslookup=OFF
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=ON -DFEATURE_testlib=ON -DFEATURE_widgets=ON
  -DFEATURE_style_windowsvista=ON
  # FreeType only for the offscreen platform, which the widget tests use.
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_harfbuzz=ON
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_zstd=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_pkg_config=OFF
  # Direct2D only for the DirectWrite font engine, which printing needs, and
  # not its platform plugin.
  -DFEATURE_direct2d1_1=OFF
  # Debian's source leaves out the Wintab header that tablet input needs.
  -DFEATURE_tabletevent=OFF
)
key=$( { echo "$version"; printf '%s\n' "${options[@]}"; cat "$toolchain";
  x86_64-w64-mingw32-g++-posix --version | head -1; } | sha256sum | cut -c1-12)

cache=${CORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/corvane}
prefix=$cache/qt-windows-$upstream-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# One build at a time per cache; a second caller waits and then finds it done.
exec 9>"$cache/qt-windows.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "Building Qt $version for Windows into $prefix (once per machine)" >&2
# Kept until the build succeeds, so that an interrupted one goes on where it stopped.
work=$cache/qt-build-$upstream-$key
if [ ! -f "$work/build/build.ninja" ]; then
  rm -rf "$work"
  mkdir -p "$work"
  # apt-get source checks the source against the signed index of the archive.
  (cd "$work" && apt-get source -qq --only-source "qt6-base=$version" >&2)
  src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
  cmake -S "$src" -B "$work/build" "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" >&2
fi
cmake --build "$work/build" >&2
rm -rf "$prefix"
cmake --install "$work/build" --strip >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
