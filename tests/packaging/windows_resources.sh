#!/usr/bin/env bash
# Compiles the Windows resource script the build generated with the MinGW
# resource compiler and checks what the executable would carry: icon, manifest
# and the project's version record.
# Usage: windows_resources.sh <source dir> <build dir> <scratch dir> <version a.b.c.d>
set -euo pipefail

src=$1
build=$2
work=$3
version=$4
windres=x86_64-w64-mingw32-windres
rc=$build/resources/windows/corvane.rc
manifest=$build/resources/windows/corvane.manifest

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

# Icon: RT_ICON 1 to 7 are the PNG files of 16 to 256 pixels unchanged, and
# group icon 1 lists them in that order as 32-bit images of those sizes.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
mapfile -t pngs < <(bash "$src/resources/windows/icon-sizes.sh")
sizes=(16 24 32 48 64 128 256)
{
  printf '\0\0\1\0'; le16 ${#pngs[@]}
  for i in "${!pngs[@]}"; do
    id=$((i + 1))
    cmp "$work/3-$id" "${pngs[$i]}" ||
      fail "icon $id is not ${pngs[$i]}; rerun resources/windows/make_ico.sh"
    side=$((sizes[i] & 255))  # 256 is stored as 0
    printf "\\x$(printf %02x $side)\\x$(printf %02x $side)\0\0"; le16 1; le16 32
    le32 "$(stat -c %s "${pngs[$i]}")"; le16 $id
  done
} >"$work/group.expected"
cmp "$work/14-1" "$work/group.expected" || fail "icon group is not the 16 to 256 pixel RGBA images"

# Manifest: RT_MANIFEST 1, well-formed (Windows refuses to start a program
# whose manifest does not parse), with the assembly identity.
cmp "$work/24-1" "$manifest" || fail "manifest 1 differs from corvane.manifest"
xmllint --noout "$work/24-1"
[ "$(xmllint --xpath 'concat(//*[local-name()="assemblyIdentity"]/@version, " ",
      //*[local-name()="assemblyIdentity"]/@processorArchitecture, " ",
      //*[local-name()="assemblyIdentity"]/@name, " ",
      //*[local-name()="assemblyIdentity"]/@type)' "$work/24-1")" = "$version * CorVane win32" ] ||
  fail "wrong assembly identity"

# Version record, fixed part: signature, structure version, then file and
# product version, each as two words of two 16-bit numbers, major first. It
# follows the 40-byte root header.
IFS=. read -r major minor patch build_number <<<"$version"
words=$(printf '%04x%04x %04x%04x' "$major" "$minor" "$patch" "$build_number")
fixed=$(od -An -tx4 -w24 -j40 -N24 "$work/16-1" | tr -s ' ' | sed 's/^ //')
[ "$fixed" = "feef04bd 00010000 $words $words" ] || fail "fixed version info is $fixed, not $version"

# Version record, string table, as windres decodes it again.
"$windres" -i "$work/corvane.res" -O rc >"$work/decoded.rc"
for value in '"FileDescription", "CorVane"' '"ProductName", "CorVane"' "\"ProductVersion\", \"$version\""; do
  grep -qxF "      VALUE $value" "$work/decoded.rc" || fail "string table lacks $value"
done
