#!/usr/bin/env bash
# Converts saved documents to PDF with the office suite run headless, all of
# them in one start of it (the start costs more than a conversion):
#   scripts/render-pdf.sh OUTPUT-FOLDER DOCUMENT…   (OUTPUT-FOLDER/NAME.pdf for each)
# Blank pages that odd- and even-page breaks insert are kept, so the pages
# stand as they would print on both sides. The documents' names must differ.
set -euo pipefail
if [[ $# -lt 2 ]]; then
  echo "usage: $0 OUTPUT-FOLDER DOCUMENT…" >&2
  exit 2
fi
out=$1
shift
office=$(command -v soffice || command -v libreoffice || true)
if [[ -z "$office" ]]; then
  echo "needs libreoffice-writer-nogui (TESMARA_WITH_OFFICE=1 scripts/install-deps.sh)" >&2
  exit 1
fi
# The fonts come from our own configuration, not from what the machine has,
# unless TESMARA_RENDER_FONTS=machine asks for the machine's own (as a user's
# office suite draws with them).
if [[ "${TESMARA_RENDER_FONTS:-pinned}" == machine ]]; then
  unset FONTCONFIG_FILE
else
  export FONTCONFIG_FILE="$(cd "$(dirname "$0")" && pwd)/render-fonts.conf"
fi
# A profile of its own: two conversions at once cannot share one.
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
# A file may be named .doc: the converter is told the real format.
copies=()
for doc in "$@"; do
  [[ -f "$doc" ]] || { echo "no such file: $doc" >&2; exit 1; }
  base=$(basename "${doc%.*}")
  [[ -e "$profile/$base.docx" ]] && { echo "two documents named $base" >&2; exit 1; }
  cp -- "$doc" "$profile/$base.docx"
  copies+=("$profile/$base.docx")
done
mkdir -p "$out"
"$office" -env:UserInstallation="file://$profile/user" --headless --norestore \
  --convert-to 'pdf:writer_pdf_Export:{"IsSkipEmptyPages":{"type":"boolean","value":"false"}}' \
  --outdir "$out" "${copies[@]}" >/dev/null
for copy in "${copies[@]}"; do
  base=$(basename "${copy%.docx}")
  [[ -s "$out/$base.pdf" ]] || { echo "the office suite made no PDF of $base" >&2; exit 1; }
done
