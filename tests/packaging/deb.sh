#!/usr/bin/env bash
# Builds the two Debian packages and checks them.
# Usage: deb.sh <check> <build dir> <scratch dir> <module dir> <desktop module built: 0|1> <version>
#   build    runs CPack and unpacks both packages into <scratch dir>/root
#   control  control fields, and the command-line package pulls in no Qt
#   files    each package's exact file list and the icons' sizes
#   lintian  no errors and no warnings, pedantic tags included
set -euo pipefail

check=$1
build=$2
work=$3
module_dir=$4
module_built=$5
version=$6
fail() { echo "FAIL: $*" >&2; exit 1; }

packages=(corvane)
[ "$module_built" = 1 ] && packages+=(corvane-desktop)
deb() { echo "$work/$1_${version}_$(dpkg --print-architecture).deb"; }
field() { dpkg-deb -f "$(deb "$1")" "$2"; }
# Package names in a Depends field, alternatives included.
names() { tr ',|' '\n\n' | sed 's/(.*)//; s/:any//; s/ //g' | sed '/^$/d'; }

case $check in
build)
  rm -rf "$work"
  mkdir -p "$work/root"
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
  for p in "${packages[@]}"; do
    [ -f "$(deb "$p")" ] || fail "no package $p in $work"
    dpkg-deb -x "$(deb "$p")" "$work/root"
  done
  ;;
control)
  for p in "${packages[@]}"; do
    echo "$p Depends: $(field "$p" Depends)"
    [ "$(field "$p" Version)" = $version ] || fail "$p: wrong version"
    # No maintainer scripts or triggers: the module's folder needs no ldconfig.
    control=$(dpkg-deb --ctrl-tarfile "$(deb "$p")" | tar -t | grep -v '/$' | sort | xargs)
    [ "$control" = "./control ./md5sums" ] || fail "$p has control files $control"
  done
  depends=$(field corvane Depends)
  # Computed from the binaries, so it names the C library; the command line
  # links no crypto library, and carries its own Unicode tables.
  [[ "$depends" == *libc6* ]] || fail "Depends not computed"
  [[ "$depends" != *libssl* ]] || fail "corvane depends on OpenSSL"
  [[ "$depends" != *libutf8proc* ]] || fail "corvane depends on utf8proc"
  # Neither the package nor anything it depends on, however indirectly, is Qt.
  closure=$(names <<<"$depends" | xargs apt-cache depends --recurse --no-recommends \
    --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances | grep -v '^ ' || true)
  [ -n "$closure" ] || fail "cannot resolve the dependencies of corvane"
  if grep -i qt <<<"$closure"; then fail "corvane pulls in Qt"; fi
  if [ "$module_built" = 1 ]; then
    desktop=$(field corvane-desktop Depends)
    for needed in "corvane (= $version)" libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n; do
      [[ "$desktop" == *"$needed"* ]] || fail "corvane-desktop does not depend on $needed"
    done
  fi
  ;;
files)
  expected_corvane="/usr/bin/corvane
/usr/share/bash-completion/completions/corvane
/usr/share/doc/corvane/CHANGELOG.md
/usr/share/doc/corvane/README.md.gz
/usr/share/doc/corvane/changelog.gz
/usr/share/doc/corvane/copyright
/usr/share/fish/vendor_completions.d/corvane.fish
/usr/share/man/man1/corvane.1.gz
/usr/share/zsh/vendor-completions/_corvane"
  icons=""
  for size in 16 32 48 64 128 256; do
    icons+="/usr/share/icons/hicolor/${size}x$size/apps/app.corvane.CorVane.png"$'\n'
  done
  expected_corvane_desktop="/usr/$module_dir/corvane-desktop.so
/usr/share/applications/app.corvane.CorVane.desktop
/usr/share/doc/corvane-desktop/changelog.gz
/usr/share/doc/corvane-desktop/copyright
${icons}/usr/share/icons/hicolor/scalable/apps/app.corvane.CorVane.svg
/usr/share/lintian/overrides/corvane-desktop
/usr/share/metainfo/app.corvane.CorVane.metainfo.xml"
  for p in "${packages[@]}"; do
    actual=$(dpkg-deb -c "$(deb "$p")" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}' | sort)
    var=expected_${p//-/_}
    expected=$(sort <<<"${!var}")
    diff <(echo "$expected") <(echo "$actual") || fail "$p: file list differs (< expected, > packaged)"
  done
  if [ "$module_built" = 1 ]; then
    for size in 16 32 48 64 128 256; do
      file "$work/root/usr/share/icons/hicolor/${size}x$size/apps/app.corvane.CorVane.png" |
        grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "the ${size}px icon is not $size x $size RGBA"
    done
    xmllint --noout "$work/root/usr/share/icons/hicolor/scalable/apps/app.corvane.CorVane.svg"
  fi
  ;;
lintian)
  debs=()
  for p in "${packages[@]}"; do debs+=("$(deb "$p")"); done
  # Informational tags are listed but do not fail the check. The one
  # override is in packaging/debian/corvane-desktop.lintian-overrides.
  lintian --pedantic --display-info --fail-on error,warning,pedantic "${debs[@]}"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
