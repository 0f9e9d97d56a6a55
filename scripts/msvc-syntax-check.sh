#!/usr/bin/env bash
# Parses the sources the Windows build compiles with clang in MSVC mode
# (x86_64-pc-windows-msvc, _MSC_VER set, __GNUC__ and __clang__ not), so that
# code cl would take differently from GCC is at least parsed here. Debian has
# neither Visual Studio's libraries nor the Windows SDK: GCC's MinGW-w64 C++
# library and MinGW-w64's headers stand in, which msvc-syntax-shim.h adapts.
# Only parsing: no code is generated, so nothing of the instruction-set
# checks cl would do is tried.
# Usage: msvc-syntax-check.sh  (from anywhere; exits non-zero on an error)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mingw_cxx=$(echo /usr/lib/gcc/x86_64-w64-mingw32/*-posix/include/c++)
# A folder holding only the host's header-only and test libraries: the rest
# of /usr/include would shadow the Windows headers.
headers=$(mktemp -d)
trap 'rm -rf "$headers"' EXIT
for dir in nlohmann gtest gmock benchmark; do ln -s "/usr/include/$dir" "$headers/$dir"; done

# Every source of the layers below the desktop that Windows builds, less the
# POSIX and OpenSSL halves of each seam, and the test and benchmark sources
# with code of their own for Windows. paths.cpp is left out: MinGW-w64's
# shell headers declare their interfaces' GUIDs in a way only GCC reads.
mapfile -t sources < <(git ls-files 'src/util/*.cpp' 'src/config/*.cpp' 'src/core/*.cpp' \
  'src/store/*.cpp' 'src/cli/*.cpp' src/main.cpp |
  grep -v -e '_posix\.cpp$' -e '_openssl\.cpp$' -e '^src/util/paths\.cpp$')
sources+=(tests/cli/run_process_win.cpp tests/cli/fake_desktop.cpp tests/store/save_loop.cpp
  tests/store/concurrent_saves_test.cpp bench/cli_bench.cpp bench/argon2_bench.cpp)

# GNU extensions are errors, as cl knows none. __STRICT_ANSI__ as GCC sets it
# for -std=c++23: GCC's library then leaves out its __int128 traits, which
# clang in MSVC mode cannot instantiate.
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -I{} clang++-16 -fsyntax-only \
  --target=x86_64-pc-windows-msvc -fms-compatibility -fms-extensions -std=c++2b \
  -Werror=implicit-function-declaration -Werror=gnu -Wno-builtin-macro-redefined \
  -nostdinc++ -isystem "$mingw_cxx" -isystem "$mingw_cxx/x86_64-w64-mingw32" \
  -isystem "$(clang++-16 -print-resource-dir)/include" -isystem /usr/x86_64-w64-mingw32/include \
  -isystem "$headers" -I src -D__STRICT_ANSI__ \
  -DNOMINMAX -DWIN32_LEAN_AND_MEAN -DUNICODE -D_UNICODE -DCORVANE_EXE='"corvane.exe"' \
  -DSAVE_LOOP='"corvane_save_loop.exe"' \
  -include scripts/msvc-syntax-shim.h {}
echo "msvc-syntax-check: ${#sources[@]} sources parsed"
