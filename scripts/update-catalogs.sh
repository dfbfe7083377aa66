#!/usr/bin/env bash
# Brings the committed message catalogs up to date with the texts the sources hold now (the base
# pages, the older releases' page layers and the back end): new
# texts come in as unfinished, texts no longer in the sources are dropped. SHOWN_TEXT(context,
# text) marks a text the back end hands a page (src/models/showntext.h) as QT_TRANSLATE_NOOP does,
# SHOWN_COUNT(context, text) a count sentence with plural forms as QT_TRANSLATE_N_NOOP does.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
for ts in resources/translations/*.ts; do
  "$LUPDATE" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=SHOWN_TEXT,QT_TRANSLATE_N_NOOP+=SHOWN_COUNT -extensions qml,js,cpp,h qml src vantrel_titrator_core/src qml-releases -ts "$ts"
done
