#!/usr/bin/env bash
# Fails when the translations lag behind the sources: runs lupdate over the sources into a
# temporary copy of the .ts files the build makes the programs' translations of, and lists every
# text of the sources that has no finished translation there, every entry the sources no longer
# use, and every translation whose %1.. placeholders differ from its source's.
#   scripts/check-translations.sh [SOURCE_DIR [TS_FILE...]]   (default: src, i18n/vaultmason_*.ts)
# LUPDATE names the lupdate program (CTest passes Qt's).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v /usr/lib/qt6/bin/lupdate || command -v lupdate6 || command -v lupdate)}
sources=${1:-src}
shift || true
ts_files=("$@")
[ ${#ts_files[@]} -gt 0 ] || ts_files=(i18n/vaultmason_*.ts)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for ts in "${ts_files[@]}"; do
    copy=$tmp/$(basename "$ts")
    cp "$ts" "$copy"
    # As scripts/update-translations.sh runs it, but keeping the entries the sources dropped so
    # that they can be named.
    "$lupdate" -silent -extensions cpp,h -tr-function-alias translate+=Tr -locations none \
        -source-language pl -target-language en "$sources" -ts "$copy"
    python3 - "$copy" "$ts" <<'PY' || status=1
import re, sys
import xml.etree.ElementTree as ET

copy, name = sys.argv[1], sys.argv[2]
problems = []
for context in ET.parse(copy).getroot().iter("context"):
    where = context.findtext("name")
    for message in context.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        forms = [f.text or "" for f in translation.iter("numerusform")] if translation is not None else []
        texts = forms or [translation.text or "" if translation is not None else ""]
        shown = f"{where}: {source!r}"
        if kind in ("vanished", "obsolete"):
            problems.append(f"no longer in the sources: {shown}")
        elif kind == "unfinished" or not all(texts):
            problems.append(f"not in the translation (or unfinished): {shown}")
        else:
            wanted = sorted(set(re.findall(r"%\d", source)))
            for text in texts:
                if sorted(set(re.findall(r"%\d", text))) != wanted:
                    problems.append(f"placeholders differ: {shown} -> {text!r}")
for p in problems:
    print(f"{name}: {p}")
if problems:
    print(f"{name}: {len(problems)} problem(s); run scripts/update-translations.sh and translate")
    sys.exit(1)
PY
done
[ $status -eq 0 ] && echo "check-translations: every text of $sources is translated in ${ts_files[*]}"
exit $status
