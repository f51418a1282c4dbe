#!/usr/bin/env bash
# Brings the window texts of the sources into i18n/vaultmason_en.ts: new texts come in unfinished
# (to be translated, in Qt Linguist or in the file itself), texts no longer in the sources go.
#   scripts/update-translations.sh          (LUPDATE: the lupdate program, else Qt 6's)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v /usr/lib/qt6/bin/lupdate || command -v lupdate6 || command -v lupdate)}
# Tr(context, source) below the windows is collected as QCoreApplication::translate is. No line
# numbers: the file changes only when the texts do.
"$lupdate" -silent -extensions cpp,h -tr-function-alias translate+=Tr -locations none -no-obsolete \
    -source-language pl -target-language en src -ts i18n/vaultmason_en.ts
