#!/usr/bin/env bash
# Runs one benchmark program of two builds in turn, pinned to one core, and
# prints each benchmark's median CPU time with the ratio of the second build
# to the first.
#   bash bench/side-by-side.sh BASE_BUILD NEW_BUILD PROGRAM [FILTER] [PASSES] [CORE]
set -euo pipefail
base=$1 new=$2 program=$3 filter=${4:-.} passes=${5:-4} core=${6:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for pass in $(seq "$passes"); do
    for side in base new; do
        dir=$base
        [ "$side" = new ] && dir=$new
        taskset -c "$core" "$dir/bench/$program" --benchmark_filter="$filter" --benchmark_repetitions=5 \
            --benchmark_format=json >"$out/$side-$pass.json" 2>/dev/null
    done
done
python3 - "$out" <<'PY'
import glob, json, statistics, sys
times = {}
for path in sorted(glob.glob(sys.argv[1] + "/*.json")):
    side = path.rsplit("/", 1)[1].split("-")[0]
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        times.setdefault(b["run_name"], {}).setdefault(side, []).append(b["cpu_time"] * scale)
print(f"{'benchmark':48} {'base ms':>9} {'new ms':>9} {'ratio':>6}")
for name, sides in times.items():
    base, new = statistics.median(sides["base"]), statistics.median(sides["new"])
    print(f"{name:48} {base:9.3f} {new:9.3f} {new / base:6.2f}")
PY
