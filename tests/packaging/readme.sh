#!/usr/bin/env bash
# What the README and docs/BUILDING.md show of the program is what the
# program does: the README's command-line examples and self-test answers come
# out of this build, the texts they quote are the program's own, and the
# kernel line BUILDING.md promises is the one `make test` prints. Links
# between the documents lead to a file and heading that exist.
# Usage: readme.sh <source dir> <corvane executable>
set -euo pipefail

src=$1
corvane=$2
readme=$src/README.md
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# Whitespace runs, line breaks included, as one space; adjacent C++ string
# literals ("…" u"…"_s) joined; so that wrapped texts compare.
flat() { tr '\n' ' ' <"$1" | tr -s ' \t' ' ' | sed -E 's/"(_s)? u?"//g'; }

# A command-line example: the password printed for the arguments shown.
example() {
  local args=$1 expected=$2 got
  eval "set -- $args"
  got=$("$corvane" "$@" 2>&1) || true
  [ "$got" = "$expected" ] || fail "corvane $args printed '$got', the README shows '$expected'"
}

# The examples under *Command line*: a `$ build/corvane …` line, its output below.
examples=0
while IFS= read -r line; do
  if [ -n "${args-}" ]; then
    example "$args" "$line"
    examples=$((examples + 1))
    unset args
  fi
  case $line in
  '$ build/corvane -cli '*-passcode*) args=${line#'$ build/corvane '} ;;
  esac
done <"$readme"
[ "$examples" -ge 3 ] || fail "found $examples command-line examples with their output, expected 3"

# The self-test under *Reporting a problem*: its two commands print the two answers named.
answers=$(grep -oE 'print `[^`]+` and `[^`]+`' "$readme" | head -n1 | grep -oE '`[^`]+`' | tr -d '`')
mapfile -t answers <<<"$answers"
mapfile -t commands < <(sed -n 's/^ *corvane \(-cli .*\)$/\1/p' "$readme")
[ "${#commands[@]}" -eq 2 ] && [ "${#answers[@]}" -eq 2 ] ||
  fail "the self-test names ${#answers[@]} answers for ${#commands[@]} commands, expected 2 and 2"
for i in "${!commands[@]}"; do
  example "${commands[$i]}" "${answers[$i]-}"
done

# A text a document quotes, found as written in the source file that shows it
# (spaces compared as one).
quoted() {
  local doc=$1 text=$2 file=$3 shown=$4
  grep -qF -- "$(tr -s ' ' <<<"$text")" <<<"$(flat "$src/$doc")" || fail "$doc does not quote: $text"
  grep -qF -- "$(tr -s ' ' <<<"$shown")" <<<"$(flat "$src/$file")" || fail "$file does not show: $shown"
}
quoted README.md '"Would you like CorVane to remember your password and PIN whilst it is running?"' \
  src/ui/cache_prompt.cpp '"Would you like CorVane to remember your password and PIN whilst it is running?"'
quoted README.md '"The account store did not open with this passcode and PIN. Check them for a typo."' \
  src/ui/main_actions.cpp '"The account store did not open with this passcode and PIN. Check them for a typo."'
quoted README.md '"… is not a regular file"' src/util/files_platform.h '"%1 is not a regular file"'
quoted README.md '"… is damaged: at 5 bytes it is too short to be an account store"' \
  src/store/db.cpp '"%1 is damaged: at %2 bytes it is too short to be an account store"'
quoted docs/BUILDING.md '`[ kernels  ] checked: …`' tests/core/argon2_test.cpp '"[ kernels  ] checked:"'
quoted docs/BUILDING.md '`[ kernels  ] checked: …`' Makefile "grep -F '[ kernels  ]'"

# A heading as GitHub names its anchor: lower case, punctuation dropped, spaces as hyphens.
anchors() { sed -n 's/^#\+ \+//p' "$1" | tr '[:upper:]' '[:lower:]' | sed 's/[^a-z0-9 _-]//g; s/ /-/g'; }
for doc in README.md CONTRIBUTING.md SECURITY.md CHANGELOG.md docs/ARCHITECTURE.md docs/BUILDING.md; do
  while IFS= read -r link; do
    target=${link%%#*}
    fragment=${link#"$target"}
    path=$doc
    [ -z "$target" ] || path=$(realpath -m --relative-to="$src" "$src/$(dirname "$doc")/$target")
    if [ ! -e "$src/$path" ]; then
      fail "$doc links to $link: no $path"
    elif [ -n "$fragment" ] && ! anchors "$src/$path" | grep -qxF -- "${fragment#\#}"; then
      fail "$doc links to $link: $path has no such heading"
    fi
  done < <(grep -oE '\]\([^)]+\)' "$src/$doc" | sed 's/^](//; s/)$//' | grep -vE '^[a-z]+:')
done

exit "$failed"
