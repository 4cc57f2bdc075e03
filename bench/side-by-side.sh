#!/usr/bin/env bash
# Runs one benchmark program of two builds in turn, pinned to one core (or
# to the cores CORES lists, as taskset takes them: "0-3"), and prints each
# benchmark's median and least time by the clock on the wall with the ratios
# of the second build to the first; the work a pass spreads over the
# station pool's threads is in it, which the CPU time of the calling thread
# leaves out. Each benchmark runs on its own, the two builds alternating
# pass by pass, so that a change of the machine's load falls on both alike;
# the load before and after the runs is printed with them.
#   bash bench/side-by-side.sh BASE_BUILD NEW_BUILD PROGRAM [FILTER] [PASSES] [CORES]
set -euo pipefail
base=$1 new=$2 program=$3 filter=${4:-.} passes=${5:-4} core=${6:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
names=$("$new/bench/$program" --benchmark_list_tests --benchmark_filter="$filter" 2>/dev/null)
echo "load before: $(uptime)"
for name in $names; do
    for pass in $(seq "$passes"); do
        for side in base new; do
            dir=$base
            [ "$side" = new ] && dir=$new
            # A benchmark timed by the wall clock carries "/real_time" in its
            # name; the same benchmark of a build that timed it by the CPU
            # does not.
            taskset -c "$core" "$dir/bench/$program" --benchmark_filter="^${name%/real_time}(/real_time)?\$" \
                --benchmark_repetitions=3 \
                --benchmark_format=json >"$out/$side-${name//\//_}-$pass.json" 2>/dev/null
        done
    done
done
echo "load after: $(uptime)"
python3 - "$out" $names <<'PY'
import glob, json, statistics, sys
out, names = sys.argv[1], sys.argv[2:]
print(f"{'benchmark':56} {'base ms':>8} {'new ms':>8} {'ratio':>6} {'least':>8} {'least':>8} {'ratio':>6}")
for name in names:
    times = {}
    for side in ("base", "new"):
        # A benchmark's arguments follow slashes in its name, not in a file's.
        for path in glob.glob(f"{out}/{side}-{name.replace('/', '_')}-*.json"):
            # A build without the benchmark writes no report.
            try:
                report = json.load(open(path))
            except ValueError:
                continue
            for b in report["benchmarks"]:
                if b.get("run_type") == "iteration":
                    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
                    times.setdefault(side, []).append(b["real_time"] * scale)
    if "base" not in times or "new" not in times:
        print(f"{name:56} (no run)")
        continue
    mb, mn = statistics.median(times["base"]), statistics.median(times["new"])
    lb, ln = min(times["base"]), min(times["new"])
    print(f"{name:56} {mb:8.3f} {mn:8.3f} {mn / mb:6.2f} {lb:8.3f} {ln:8.3f} {ln / lb:6.2f}")
PY
