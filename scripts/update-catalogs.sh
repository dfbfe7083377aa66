#!/usr/bin/env bash
# Brings the committed message catalogs up to date with the texts the sources hold now (the base
# pages, the older releases' page layers and the back end): new
# texts come in as unfinished, texts no longer in the sources are dropped. SHOWN_TEXT(context,
# text) marks a text the back end hands a page (src/models/showntext.h) as QT_TRANSLATE_NOOP does,
# SHOWN_COUNT(context, text) a count sentence with plural forms as QT_TRANSLATE_N_NOOP does.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
# lupdate leaves a catalog that holds translations as it was when it does not know the plural
# rules of its language code, says so on its error output and exits with 0: that is a failure here.
stale=()
for ts in resources/translations/*.ts; do
  if ! said=$("$LUPDATE" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=SHOWN_TEXT,QT_TRANSLATE_N_NOOP+=SHOWN_COUNT -extensions qml,js,cpp,h qml src vantrel_titrator_core/src qml-releases -ts "$ts" 2>&1); then
    [ -z "$said" ] || printf '%s\n' "$said" >&2
    printf 'update-catalogs: lupdate failed on %s\n' "$ts" >&2
    exit 1
  fi
  [ -z "$said" ] || printf '%s\n' "$said" >&2
  if [[ "$said" == *"won't be updated"* ]]; then
    stale+=("$ts ($(grep -o -m1 'language="[^"]*"' "$ts"))")
  fi
done
if [ ${#stale[@]} -gt 0 ]; then
  printf 'update-catalogs: not updated, their language code unknown to lupdate: %s\n' "${stale[*]}" >&2
  printf 'update-catalogs: write the code of its language as Qt knows it (nl, pt_BR, zh_CN) in the language attribute of its TS element\n' >&2
  exit 1
fi
