#!/usr/bin/env bash
# Runs DesignWindowsBench's create8000OnBusyCores of one build pinned to the
# cores CORES lists (taskset's form, "0-3"), with each count of busy loops
# on each core, the pool's default threads and one thread alternating run by
# run (which comes first alternating too), ROUNDS rounds; prints for each
# command and count of loops the median time by the wall and processor time
# of the whole process at each count of threads and their ratios, the
# default's to one thread's.
#   bash bench/busy-cores.sh BUILD [ROUNDS] [CORES]
set -euo pipefail
build=$1 rounds=${2:-8} cores=${3:-0-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
echo "load before: $(uptime)"
for round in $(seq "$rounds"); do
    order="0 1"
    [ $((round % 2)) = 0 ] && order="1 0"
    for command in 0 1 2; do
        for loops in 0 2 4; do
            for threads in $order; do
                taskset -c "$cores" "$build/bench/DesignWindowsBench" \
                    --benchmark_filter="^create8000OnBusyCores/threads:$threads/command:$command/loops:$loops/real_time\$" \
                    --benchmark_format=json >"$out/$command-$loops-$threads-$round.json" 2>/dev/null
            done
        done
    done
done
echo "load after: $(uptime)"
python3 - "$out" <<'PY'
import glob, json, statistics, sys
out = sys.argv[1]
names = {0: "typed length", 1: "deck arrow", 2: "drag released"}
print(f"{'command':14} {'loops/core':>10} {'default ms':>10} {'one ms':>8} {'ratio':>6} {'cpu default':>11} {'cpu one':>8} {'ratio':>6}")
for command in (0, 1, 2):
    for loops in (0, 2, 4):
        wall, cpu = {}, {}
        for threads in (0, 1):
            for path in glob.glob(f"{out}/{command}-{loops}-{threads}-*.json"):
                try:
                    report = json.load(open(path))
                except ValueError:
                    continue
                for b in report["benchmarks"]:
                    wall.setdefault(threads, []).append(b["real_time"])
                    cpu.setdefault(threads, []).append(b["cpu_ms"])
        if 0 not in wall or 1 not in wall:
            print(f"{names[command]:14} {loops:5} (no run)")
            continue
        w0, w1 = statistics.median(wall[0]), statistics.median(wall[1])
        c0, c1 = statistics.median(cpu[0]), statistics.median(cpu[1])
        print(f"{names[command]:14} {loops:10} {w0:10.2f} {w1:8.2f} {w0 / w1:6.2f} {c0:11.2f} {c1:8.2f} {c0 / c1:6.2f}")
PY
