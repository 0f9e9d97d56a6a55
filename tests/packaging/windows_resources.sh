#!/usr/bin/env bash
# Compiles the Windows resource script with the MinGW resource compiler and
# checks what the executable would carry: icon, manifest and version record.
# Usage: windows_resources.sh <source dir> <scratch dir>
set -euo pipefail

src=$1
work=$2
windres=x86_64-w64-mingw32-windres
rc=$src/resources/windows/corvane.rc
png=$src/resources/icons/corvane_icon.png
manifest=$src/resources/windows/corvane.manifest

rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The host preprocessor serves: the script includes no Windows headers.
"$windres" --preprocessor=cpp -O res "$rc" -o "$work/corvane.res"

# One file per resource, named <type>-<name>; every resource here is numbered.
perl -e '
  open my $in, "<:raw", $ARGV[0] or die "$ARGV[0]: $!\n";
  my $res = do { local $/; <$in> };
  for (my $at = 0; $at < length $res;) {
    my ($size, $header, $typeFlag, $type, $nameFlag, $name) =
      unpack "V V v v v v", substr($res, $at, 16);
    die "resource at offset $at has a text type or name\n"
      unless $typeFlag == 0xFFFF && $nameFlag == 0xFFFF;
    if ($size > 0) {
      open my $out, ">:raw", "$ARGV[1]/$type-$name" or die "$!\n";
      print $out substr($res, $at + $header, $size);
    }
    $at += ($header + $size + 3) & ~3;
  }' "$work/corvane.res" "$work"

# Icon: RT_ICON 1 is the app icon's PNG unchanged, and group icon 1 lists it
# as one 35 x 35 32-bit image of that size.
cmp "$work/3-1" "$png" ||
  fail "corvane.ico does not hold $png; rerun resources/windows/make_ico.sh"
le32() { local n=$1; printf "\\x$(printf %02x $((n & 255)))\\x$(printf %02x $((n >> 8 & 255)))\\x$(printf %02x $((n >> 16 & 255)))\\x$(printf %02x $((n >> 24)))"; }
{ printf '\0\0\1\0\1\0\x23\x23\0\0\1\0\x20\0'; le32 "$(stat -c %s "$png")"; printf '\1\0'; } >"$work/group.expected"
cmp "$work/14-1" "$work/group.expected" || fail "icon group is not one 35 x 35 RGBA image"

# Manifest: RT_MANIFEST 1, well-formed (Windows refuses to start a program
# whose manifest does not parse), with the assembly identity.
cmp "$work/24-1" "$manifest" || fail "manifest 1 differs from corvane.manifest"
xmllint --noout "$work/24-1"
[ "$(xmllint --xpath 'concat(//*[local-name()="assemblyIdentity"]/@version, " ",
      //*[local-name()="assemblyIdentity"]/@processorArchitecture, " ",
      //*[local-name()="assemblyIdentity"]/@name, " ",
      //*[local-name()="assemblyIdentity"]/@type)' "$work/24-1")" = "3.0.0.1 * CorVane win32" ] ||
  fail "wrong assembly identity"

# Version record, fixed part: signature, structure version, file version
# 3.0.0.1, product version 0.0.0.0. It follows the 40-byte root header.
fixed=$(od -An -tx4 -w24 -j40 -N24 "$work/16-1" | tr -s ' ' | sed 's/^ //')
[ "$fixed" = "feef04bd 00010000 00030000 00000001 00000000 00000000" ] ||
  fail "fixed version info is $fixed"

# Version record, string table, as windres decodes it again.
"$windres" -i "$work/corvane.res" -O rc >"$work/decoded.rc"
for value in '"FileDescription", "CorVane"' '"ProductName", "CorVane"' '"ProductVersion", "3.0.0.1"'; do
  grep -qxF "      VALUE $value" "$work/decoded.rc" || fail "string table lacks $value"
done
