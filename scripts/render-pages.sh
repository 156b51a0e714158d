#!/usr/bin/env bash
# Renders a saved document to page images for a person to look at:
#   scripts/render-pages.sh out/new-standard.docx [out/pages]
# Converts the document to PDF with the office suite run headless
# (scripts/render-pdf.sh), then each page to a PNG (page-1.png, page-2.png …)
# beside the PDF.
set -euo pipefail
if [[ $# -lt 1 ]]; then
  echo "usage: $0 DOCUMENT [OUTPUT-FOLDER]" >&2
  exit 2
fi
doc=$1
out=${2:-$(dirname "$doc")/pages}
[[ -f "$doc" ]] || { echo "no such file: $doc" >&2; exit 1; }
if ! command -v pdftoppm >/dev/null; then
  echo "needs libreoffice-writer-nogui and poppler-utils (TESMARA_WITH_OFFICE=1 scripts/install-deps.sh)" >&2
  exit 1
fi
"$(dirname "$0")/render-pdf.sh" "$out" "$doc"
base=$(basename "${doc%.*}")
pdftoppm -png -r 80 "$out/$base.pdf" "$out/page"
ls "$out"/page*.png
