#!/usr/bin/env bash
# Builds the benchmarks (Release, into build-bench/), runs them and prints a
# table of their medians, with our open + save against the libraries' floor;
# then times one open + save of each large standard against python-docx's
# open + save and the office suite's conversion of the same file, with the
# peak memory of each, and says what each standard holds.
#   scripts/bench.sh [ARGS…]   (ARGS go to the benchmark program, e.g.
#                               --benchmark_filter='open|save')
# The standards are written once into build-bench/bench-data/ and reused.
set -euo pipefail
cd "$(dirname "$0")/.."
TESMARA_BENCHMARKS=1 scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESMARA_BENCHMARKS=ON -DTESMARA_WERROR=ON >/dev/null
cmake --build build-bench --target tesmara-bench
data="$PWD/build-bench/bench-data"
mkdir -p "$data"
export TESMARA_BENCH_DIR="$data"
bench=build-bench/bench/tesmara-bench
py=/usr/bin/python3

"$bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_out="$data/results.json" --benchmark_out_format=json "$@" >/dev/null
rm -f "$data"/open-save-*.seconds
"$py" - "$data/results.json" "$data" <<'PY'
import json, sys
rows, single = {}, {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = [part for part in b["run_name"].split("/") if ":" not in part]
    seconds = b["real_time"] * {"ms": 1e-3, "us": 1e-6, "ns": 1e-9}[b["time_unit"]]
    if len(name) > 1 and name[1].isdigit():
        rows.setdefault(" ".join([name[0]] + name[2:]), {})[name[1]] = seconds
    else:
        single[name[0]] = seconds
sizes = ["1000", "10000", "30000"]
def fmt(t):
    return "—" if t is None else (f"{t * 1e3:10.1f} ms" if t >= 1e-3 else f"{t * 1e6:10.1f} µs")
if rows:
    print(f"{'benchmark (median)':36}" + "".join(f"{s + ' paras':>14}" for s in sizes) + f"{'30k/1k':>9}")
    for what, by in rows.items():
        ratio = by.get("30000", 0) / by["1000"] if by.get("1000") else 0
        print(f"{what:36}" + "".join(f"{fmt(by.get(s)):>14}" for s in sizes) + (f"{ratio:8.1f}×" if ratio else ""))
    ours, floor = rows.get("open+save", {}), rows.get("library floor", {})
    for s, t in ours.items():  # for the comparison with python-docx below
        open(f"{sys.argv[2]}/open-save-{s}.seconds", "w").write(str(t))
    if ours and floor:
        print(f"{'open+save / library floor':36}" +
              "".join(f"{ours[s] / floor[s]:13.2f}×" if s in ours and s in floor else f"{'—':>14}" for s in sizes))
for what, t in single.items():
    print(f"{what:36}{fmt(t):>14}")
PY

# One open + save each, timed and measured by /usr/bin/time.
echo
printf '%-10s %-14s %12s %14s %12s\n' size program "open+save" "peak memory" "vs ours"
measure() {  # measure LOG COMMAND…: wall seconds and peak kB of one run
  /usr/bin/time -v -o "$1" "${@:2}" >/dev/null 2>&1 || { echo "failed: ${*:2}" >&2; return 1; }
}
field() { grep "$2" "$1" | sed 's/.*: //'; }
seconds() {  # h:mm:ss or m:ss.ss as seconds
  awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }' <<<"$1"
}
ratios=()
for size in 1000 10000 30000; do
  file=$("$bench" --write "$size")
  xml=$(unzip -p "$file" word/document.xml | wc -c)
  deflated=$(unzip -v "$file" word/document.xml | awk '$NF == "word/document.xml" { print $3 }')
  measure "$data/ours.time" "$bench" --open-save "$file" "$data/ours-out.docx"
  ours=$(seconds "$(field "$data/ours.time" 'Elapsed (wall')")
  printf '%-10s %-14s %11.3fs %11d kB %12s\n' "$size" tesmara "$ours" "$(field "$data/ours.time" 'Maximum resident')" "1.0×"
  # python-docx: its own open + save, timed inside (the start of Python is left out).
  measure "$data/py.time" "$py" -c "
import sys, time, docx
t = time.perf_counter(); docx.Document(sys.argv[1]).save(sys.argv[2])
open(sys.argv[3], 'w').write(str(time.perf_counter() - t))" "$file" "$data/py-out.docx" "$data/py.seconds"
  pyt=$(cat "$data/py.seconds")
  printf '%-10s %-14s %11.3fs %11d kB %11.1f×\n' "$size" python-docx "$pyt" "$(field "$data/py.time" 'Maximum resident')" \
    "$(awk -v a="$pyt" -v b="$ours" 'BEGIN { print a / b }')"
  if command -v soffice >/dev/null; then
    rm -rf "$data/office-out" "$data/office-profile"
    measure "$data/office.time" soffice -env:UserInstallation="file://$data/office-profile" --headless \
      --convert-to docx --outdir "$data/office-out" "$file"
    off=$(seconds "$(field "$data/office.time" 'Elapsed (wall')")
    printf '%-10s %-14s %11.3fs %11d kB %11.1f×\n' "$size" "office suite" "$off" \
      "$(field "$data/office.time" 'Maximum resident')" "$(awk -v a="$off" -v b="$ours" 'BEGIN { print a / b }')"
  fi
  echo "           (document.xml of $size paragraphs: $((xml / 1024)) kB, deflated $((xml / deflated)):1;" \
       "$("$bench" --stats "$file"))"
  ratio="$size paragraphs: python-docx / ours $(awk -v a="$pyt" -v b="$ours" 'BEGIN { printf "%.2f", a / b }')× (our process)"
  if [[ -f "$data/open-save-$size.seconds" ]]; then
    ratio+=", $(awk -v a="$pyt" -v b="$(cat "$data/open-save-$size.seconds")" 'BEGIN { printf "%.2f", a / b }')× (our median)"
  fi
  ratios+=("$ratio")
done
echo
printf 'one open + save, %s\n' "${ratios[@]}"
