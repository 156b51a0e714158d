#!/usr/bin/env bash
# Renders a saved document to page images for a person to look at:
#   scripts/render-pages.sh out/new-standard.docx [out/pages]
# Converts the document to PDF with the office suite run headless, then each
# page to a PNG (page-1.png, page-2.png …) beside the PDF.
set -euo pipefail
if [[ $# -lt 1 ]]; then
  echo "usage: $0 DOCUMENT [OUTPUT-FOLDER]" >&2
  exit 2
fi
doc=$1
out=${2:-$(dirname "$doc")/pages}
[[ -f "$doc" ]] || { echo "no such file: $doc" >&2; exit 1; }
office=$(command -v soffice || command -v libreoffice || true)
if [[ -z "$office" ]] || ! command -v pdftoppm >/dev/null; then
  echo "needs libreoffice-writer-nogui and poppler-utils (TESMARA_WITH_OFFICE=1 scripts/install-deps.sh)" >&2
  exit 1
fi
mkdir -p "$out"
# The fonts come from our own configuration, not from what the machine has.
export FONTCONFIG_FILE="$(cd "$(dirname "$0")" && pwd)/render-fonts.conf"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
# The file may be named .doc: the converter is told the real format.
base=$(basename "${doc%.*}")
cp -- "$doc" "$profile/$base.docx"
# Blank pages that odd- and even-page breaks insert are kept, so the pages
# stand as they would print on both sides.
"$office" -env:UserInstallation="file://$profile/user" --headless --norestore \
  --convert-to 'pdf:writer_pdf_Export:{"IsSkipEmptyPages":{"type":"boolean","value":"false"}}' \
  --outdir "$out" "$profile/$base.docx" >/dev/null
pdftoppm -png -r 80 "$out/$base.pdf" "$out/page"
ls "$out"/page*.png
