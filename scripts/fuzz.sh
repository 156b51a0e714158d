#!/usr/bin/env bash
# Fuzzes each target of fuzz/ for SECONDS (default 60) with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, as many at once as there
# are cores.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#   targets: package_reader document_parts session_parser encrypted_package edit_sequence open_edit_save
# Seed corpora are made by the project's own generators (the example sessions,
# the edits they make, the documents the program writes, their XML parts); the corpora grow in
# build-checked/fuzz/corpus/TARGET across runs. Each finding is left in
# build-checked/fuzz/findings/TARGET: once mended, keep it in
# fuzz/regressions/TARGET, whose inputs the tests run. Exit status 1 when
# anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(package_reader document_parts session_parser encrypted_package edit_sequence open_edit_save)

TESMARA_WITH_CHECKS=1 scripts/install-deps.sh
scripts/configure-checked.sh
cmake --build build-checked --target tesmara make-old-standard make-bare-standard make-encrypted-seeds \
  $(printf 'fuzz_%s ' "${targets[@]}")

work=build-checked/fuzz
seeds="$work/seeds"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

make_seeds() {
  rm -rf "$seeds"
  mkdir -p "$seeds"/{package_reader,document_parts,session_parser,encrypted_package,edit_sequence,open_edit_save} "$seeds/out"
  # Documents the project writes: a new standard from the example session, the
  # document template of an installation, the example standards' generators.
  XDG_DATA_HOME="$seeds/home" build-checked/tesmara/tesmara run examples/new-standard.session \
    --out "$seeds/out" --quiet >/dev/null 2>&1 || true
  XDG_DATA_HOME="$seeds/home" build-checked/tesmara/tesmara install "$seeds/install" >/dev/null 2>&1 || true
  build-checked/examples/make-old-standard "$seeds/out/old-standard.docx" >/dev/null 2>&1 || true
  build-checked/examples/make-bare-standard "$seeds/out/bare-standard.docx" >/dev/null 2>&1 || true
  # With them, packages other programs write (pictures, formulas, notes, merged cells).
  find "$seeds/out" "$seeds/install" examples tests/word/kept -maxdepth 1 \( -name '*.docx' -o -name '*.dot' \) \
    -exec cp {} "$seeds/package_reader/" \; 2>/dev/null || true
  # Their XML parts, joined as the document_parts target reads them.
  /usr/bin/python3 - "$seeds/package_reader" "$seeds/document_parts" <<'PY'
import os, sys, zipfile
source, target = sys.argv[1], sys.argv[2]
parts = ["document.xml", "styles.xml", "numbering.xml", "footnotes.xml", "header1.xml", "settings.xml",
         "endnotes.xml", "comments.xml"]
for name in sorted(os.listdir(source)):
    try:
        z = zipfile.ZipFile(os.path.join(source, name))
    except zipfile.BadZipFile:
        continue
    names = set(z.namelist())
    pieces = [z.read("word/" + p) if "word/" + p in names else b"" for p in parts]
    with open(os.path.join(target, name + ".parts"), "wb") as out:
        out.write(b"\n--part--\n".join(pieces))
PY
  # The packages, with the package reader's findings, unpacked as the
  # open_edit_save target reads them: the edits, then each part after a line
  # "--part NAME"; each once as it stands and once with a few edits (typing,
  # Enter, into a header, linking a footer, a section break).
  /usr/bin/python3 - "$seeds/open_edit_save" "$seeds/package_reader"/* fuzz/regressions/package_reader/* <<'PY'
import os, sys, zipfile
target = sys.argv[1]
for path in sys.argv[2:]:
    try:
        z = zipfile.ZipFile(path)
        parts = b"".join(b"\n--part " + n.encode() + b"\n" + z.read(n) for n in z.namelist())
    except Exception:
        continue
    for i, edits in enumerate([b"", b"\x00\x03\x00\x05\x08\x01\x12\x11\x00\x02\x01\x13\x91\x0f\x01"]):
        with open(os.path.join(target, "%s.%d.parts" % (os.path.basename(path), i)), "wb") as out:
            out.write(edits + parts)
PY
  build-checked/fuzz/make-encrypted-seeds examples/bare-standard.docx "$seeds/encrypted_package" >/dev/null 2>&1 || true
  cp examples/*.session "$seeds/session_parser/"
  cp fuzz/regressions/session_parser/* "$seeds/session_parser/" 2>/dev/null || true
  /usr/bin/python3 fuzz/edits_from_session.py "$seeds/edit_sequence" examples/*.session
}

# One target: its findings are left in $work/findings/TARGET.
fuzz_one() {
  local target=$1
  local corpus="$work/corpus/$target" findings="$work/findings/$target"
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  build-checked/fuzz/fuzz_"$target" "$corpus" "$seeds/$target" "fuzz/regressions/$target" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -max_len=1048576 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"$work/$target.log" 2>&1 || true
}

make_seeds
running=0
for target in "${targets[@]}"; do
  if ((running >= $(nproc))); then
    wait -n
    running=$((running - 1))
  fi
  fuzz_one "$target" &
  running=$((running + 1))
done
wait

status=0
for target in "${targets[@]}"; do
  findings="$work/findings/$target"
  log="$work/$target.log"
  echo "== $target: ${seconds}s"
  grep -E '^#[0-9]+.*(DONE|INITED)' "$log" | tail -n 2 || true
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$log" || true
  if compgen -G "$findings/*" >/dev/null; then
    echo "findings of $target (see $log):"
    ls -1 "$findings"
    status=1
  fi
done
exit "$status"
