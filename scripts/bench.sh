#!/usr/bin/env bash
# Builds the benchmarks (Release, into build-bench/), runs them and prints a
# table of their medians, with our open + save against the libraries' floor
# (wall and processor time); then the commands of a user in a fresh process
# (median and slowest), on one processor and on all; then open + save of each
# large standard as whole processes: `tesmara run` of a session against the
# libraries' floor (tesmara-floor, a program that does nothing else),
# python-docx's Document(p).save(q) and the office suite's conversion, with
# the peak memory of each and the ratios, on one processor and on all.
#   scripts/bench.sh [ARGS…]   (ARGS go to the benchmark program, e.g.
#                               --benchmark_filter='open|save')
# "All processors" are those the script may run on, "one" the last of them:
# `taskset -c 2-7 scripts/bench.sh` keeps it to processors 2-7 and one is 7.
# The standards are written once into build-bench/bench-data/ and reused.
set -euo pipefail
cd "$(dirname "$0")/.."
TESMARA_BENCHMARKS=1 scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESMARA_BENCHMARKS=ON -DTESMARA_WERROR=ON >/dev/null
cmake --build build-bench --target tesmara-bench tesmara-floor tesmara
data="$PWD/build-bench/bench-data"
mkdir -p "$data"
export TESMARA_BENCH_DIR="$data"
bench=build-bench/bench/tesmara-bench
floor=build-bench/bench/tesmara-floor
tesmara=build-bench/tesmara/tesmara
py=/usr/bin/python3
every=$(taskset -pc $$ | sed 's/.*: //')  # the processors the script may use, e.g. 2-7
one=${every##*[,-]}
machine() { echo "$(nproc) processors of $(getconf _NPROCESSORS_ONLN) ($every), load average $(cut -d' ' -f1-3 /proc/loadavg)"; }
echo "commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown); $(machine)"

# Every benchmark three times, in three passes one after the other, each a
# process of its own that starts from the fixtures as they are made (as the
# commands' checks expect): a benchmark's three runs are spread over the whole
# run, and the two sides of a ratio, side by side in each pass, see the same
# load. The median of the three counts.
for pass in 1 2 3; do
  "$bench" --benchmark_out="$data/results-$pass.json" --benchmark_out_format=json "$@" >/dev/null
done
"$py" - "$data"/results-{1,2,3}.json <<'PY'
import json, statistics, sys
runs, failed = {}, {}  # run name: [its place among the benchmarks, wall seconds, processor seconds]
for path in sys.argv[1:]:
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate":  # the complexity fits of the many-objects benchmarks
            continue
        if b.get("error_occurred"):
            failed[b["run_name"]] = b.get("error_message", "")
            continue
        unit = {"ms": 1e-3, "us": 1e-6, "ns": 1e-9}[b["time_unit"]]
        run = runs.setdefault(b["run_name"], [b.get("family_index", 0), [], []])
        run[1].append(b["real_time"] * unit)
        run[2].append(b["cpu_time"] * unit)
rows, single, cpu = {}, {}, {}
# In the order the benchmarks are registered.
for run_name, (_, real, processor) in sorted(runs.items(), key=lambda run: run[1][0]):
    name = [part for part in run_name.split("/") if ":" not in part and not part.endswith("_time")]
    seconds = statistics.median(real)
    if len(name) > 1 and name[1].isdigit():
        rows.setdefault(" ".join([name[0]] + name[2:]), {})[name[1]] = seconds
        cpu.setdefault(" ".join([name[0]] + name[2:]), {})[name[1]] = statistics.median(processor)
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
    # Ours on every processor the run has, the floor on one: wall time, and the
    # processor time of all threads.
    for kind, table in (("wall", rows), ("processor", cpu)):
        ours, floor = table.get("open+save", {}), table.get("library floor", {})
        if ours and floor:
            print(f"{'open+save / library floor, ' + kind:36}" +
                  "".join(f"{ours[s] / floor[s]:13.2f}×" if s in ours and s in floor else f"{'—':>14}" for s in sizes))
for what, t in single.items():
    print(f"{what:36}{fmt(t):>14}")
for what, why in failed.items():
    print(f"failed in a pass: {what}: {why}")
PY

# What a user feels: in a fresh process for each size, the commands after
# opening, each timed alone (the slowest is the pause a user sees), on one
# processor and on all.
for cpus in "$one" "$every"; do
  echo
  echo "a user's commands on processors $cpus ($(machine))"
  printf '%-8s %-20s %7s %12s %12s\n' size command count "median ms" "slowest ms"
  for size in 1000 10000 30000; do
    file=$("$bench" --write "$size")
    taskset -c "$cpus" "$bench" --user-session "$file" | tail -n +2 |
      while IFS=$'\t' read -r what count median slowest _; do
        printf '%-8s %-20s %7d %12.3f %12.3f\n' "$size" "$what" "$count" "$median" "$slowest"
      done
  done
done

# Open + save as whole processes, each run $runs times (the median counts):
# the program running a session that opens the standard and saves it, the
# libraries' floor writing its package, python-docx's Document(p).save(q), and
# once the office suite's conversion; with the peak memory of each. The three
# run in turn, one run of each a round, so that a change of the machine's load
# falls alike on each side of a ratio.
runs=5
session="$data/session"
mkdir -p "$session"
cat >"$session/open-save.session" <<'SESSION'
dialog bzselection
  click OpbRepair
  click CommandButton1
end
builtin 80 OK Name=in.docx
command save-as
  builtin 84 OK Name=out.docx
SESSION
measure() {  # measure LOG COMMAND…: peak kB of one run into LOG, its wall seconds into LOG.wall
  # (to the microsecond: time's own figure has hundredths, too coarse for the small standard)
  local start end
  start=$(date +%s%N)
  /usr/bin/time -v -o "$1" "${@:2}" >/dev/null 2>&1 || { echo "failed: ${*:2}" >&2; return 1; }
  end=$(date +%s%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", (b - a) / 1e9 }' >"$1.wall"
}
field() { grep "$2" "$1" | sed 's/.*: //'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
once() {  # once NAME COMMAND…: one run on the processors $cpus names; its wall and processor
  # (user + system) seconds added to NAME.walls and NAME.cpus, its peak memory into NAME.kB
  local log="$data/$1.time"
  measure "$log" taskset -c "$cpus" "${@:2}" || return 1
  cat "$log.wall" >>"$data/$1.walls"
  awk -F': ' '/User time|System time/ { s += $2 } END { print s }' "$log" >>"$data/$1.cpus"
  field "$log" 'Maximum resident' >"$data/$1.kB"
}
medians() {  # medians NAME: NAME.cpu the median processor seconds; prints the median wall seconds
  median <"$data/$1.cpus" >"$data/$1.cpu"
  median <"$data/$1.walls"
}
ratios=()
for cpus in "$one" "$every"; do
echo
echo "open + save as whole processes on processors $cpus (median of $runs; $(machine))"
printf '%-8s %-22s %10s %10s %12s %10s\n' size program seconds "processor" "peak memory" "vs ours"
for size in 1000 10000 30000; do
  file=$("$bench" --write "$size")
  cp "$file" "$session/in.docx"
  rm -f "$data"/{ours,floor,py}.{walls,cpus}
  for _ in $(seq "$runs"); do
    once ours "$tesmara" run "$session/open-save.session" --out "$session" --quiet
    once floor "$floor" "$file" "$data/floor-out.docx"
    once py "$py" -c "import sys, docx; docx.Document(sys.argv[1]).save(sys.argv[2])" "$file" "$data/py-out.docx"
  done
  ours=$(medians ours)
  floored=$(medians floor)
  pyt=$(medians py)
  row() { printf '%-8s %-22s %9.3fs %9.3fs %9d kB %9.2f×\n' "$size" "$1" "$2" "$(cat "$data/$3.cpu")" \
            "$(cat "$data/$3.kB")" "$(awk -v a="$2" -v b="$ours" 'BEGIN { print a / b }')"; }
  row "tesmara run" "$ours" ours
  row "libraries' floor" "$floored" floor
  row "python-docx" "$pyt" py
  if [[ $cpus == "$every" ]] && command -v soffice >/dev/null; then
    rm -rf "$data/office-out" "$data/office-profile"
    measure "$data/office.time" taskset -c "$cpus" soffice -env:UserInstallation="file://$data/office-profile" --headless \
      --convert-to docx --outdir "$data/office-out" "$file"
    field "$data/office.time" 'Maximum resident' >"$data/office.kB"
    awk -F': ' '/User time|System time/ { s += $2 } END { print s }' "$data/office.time" >"$data/office.cpu"
    row "office suite (once)" "$(cat "$data/office.time.wall")" office
  fi
  xml=$(unzip -p "$file" word/document.xml | wc -c)
  deflated=$(unzip -v "$file" word/document.xml | awk '$NF == "word/document.xml" { print $3 }')
  echo "         (document.xml of $size paragraphs: $((xml / 1024)) kB, deflated $((xml / deflated)):1;" \
       "$("$bench" --stats "$file"))"
  ratios+=("$(awk -v c="$cpus" -v s="$size" -v o="$ours" -v p="$pyt" -v f="$floored" -v oc="$(cat "$data/ours.cpu")" \
    -v pc="$(cat "$data/py.cpu")" -v fc="$(cat "$data/floor.cpu")" \
    'BEGIN { printf "processors %s, %s paragraphs: python-docx / ours %.2f× wall, %.2f× processor; ours / floor %.2f× wall, %.2f× processor", c, s, p / o, pc / oc, o / f, oc / fc }')")
done
done
echo
printf 'open + save, whole processes, %s\n' "${ratios[@]}"
