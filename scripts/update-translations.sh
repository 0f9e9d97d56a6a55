#!/usr/bin/env bash
# Takes the texts to translate from the code into the translation files
# (Qt's lupdate): new texts come in unfinished, texts gone from the code leave.
# Usage: update-translations.sh [file.ts...]   (default: every translations/*.ts)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- "$root"/translations/corvane_*.ts
# Below the desktop, messages are marked with the project's own macros, since
# those layers know nothing of Qt. No line numbers: a change to the code moves
# no translation.
/usr/lib/qt6/bin/lupdate -silent -I "$root/src" -locations none -no-obsolete -no-ui-lines \
  -tr-function-alias QT_TR_NOOP+=CORVANE_TEXT,Q_DECLARE_TR_FUNCTIONS+=CORVANE_MESSAGES \
  "$root"/src/ui "$root"/src/util "$root"/src/core "$root"/src/store "$root"/src/config -ts "$@"
