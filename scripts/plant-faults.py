#!/usr/bin/env python3
"""Plants one-line faults in the lines a change touched and names those no test caught.

For every line of src/ that the change adds or alters (git diff against BASE,
the working tree included), the script makes small faults one at a time: a
comparison flipped (< and <=, > and >=, == and !=), an operator swapped (+ and
-, * and /, += and -=, && and ||), a whole-number constant shifted by one, a decimal
constant's point moved one place (0.01 to 0.1). For each it
writes the fault into the source, builds only the test program of the file's
folder (src/geometry -> test_geometry, src/windows/widgets ->
test_windows_widgets), runs that program whole, and puts the file back. A
fault that builds and leaves the program passing is listed at the end with
its place and both lines, to be read: either a test of behaviour should catch
it, or it is no fault (an equivalent line), which the change's note says.

The sources are always put back as they were, whatever ends the run (the end
of the list, a failure, Ctrl-C, a kill): the original bytes are written back
from memory and from a copy kept outside the tree. Afterwards the test
programs are built once more from the true sources.

    python3 scripts/plant-faults.py [BASE] [--build build] [--jobs J] [--timeout 900]
                                    [--memory 4096] [--shards K] [--only PATH] [--list]
                                    [--sample N [--seed S]]

BASE defaults to HEAD~1 (the last commit); give main for a branch's whole
change. --list only shows the faults it would plant: it needs no build
folder and leaves the log of a sweep running beside it as it is. --jobs is
the builds' parallel jobs, by default the processors the machine gives this
process. --sample N plants in N lines of every file under --only (all of
src/ without it) drawn with the seed S from the lines that take a fault,
whatever the change touched; BASE is then not read.
"""

import argparse
import atexit
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True,
                      check=True).stdout.strip()

# File -> original bytes, for every file the script has changed and not yet
# put back.
_planted = {}
_keep = tempfile.mkdtemp(prefix="plant-faults-")


# The build or test runs going now, each in a process group of its own.
_running = set()


def _reap_orphans():
    # The build tool runs each compile in a process group of its own, and a
    # compile goes on by itself once its build has been ended. With this
    # process the one such a compile falls to, a stop can wait for it.
    try:
        import ctypes
        return ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0) == 0  # PR_SET_CHILD_SUBREAPER
    except (OSError, AttributeError):
        return False


_reaps_orphans = _reap_orphans()


def _end(p, sig):
    # Ends the process group of a build or run still going, and waits for it.
    if p.poll() is None:
        try:
            os.killpg(p.pid, sig)
        except ProcessLookupError:
            pass
    p.wait()
    _running.discard(p)


def _end_running():
    # A compile still going when a planted file is put back would finish
    # after it and leave an object built with the fault that looks newer than
    # its source, which the next build takes as up to date: every build and
    # run, and every compile a build began, ends before a file is put back.
    # A build that ended by itself waited for its compiles; only one ended
    # here may leave some, and a process a test left behind is not waited
    # for past a bound.
    cut_short = False
    for p in list(_running):
        cut_short = cut_short or p.poll() is None
        _end(p, signal.SIGTERM)
    deadline = time.monotonic() + 300
    while cut_short and _reaps_orphans and time.monotonic() < deadline:
        try:
            if os.waitpid(-1, os.WNOHANG) == (0, 0):
                time.sleep(0.05)
        except ChildProcessError:
            break


def restore_all():
    _end_running()
    for path, data in list(_planted.items()):
        with open(path, "wb") as f:
            f.write(data)
        _planted.pop(path, None)
    shutil.rmtree(_keep, ignore_errors=True)


def _on_signal(signum, _frame):
    # Ends the wait in hand: the build or run is ended and the file put back
    # as the stack unwinds, where no wait on it is held.
    sys.exit(128 + signum)


atexit.register(restore_all)
for _sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
    signal.signal(_sig, _on_signal)


def touched_lines(base, only):
    """{path: [line numbers in the working tree]} of src/ lines the change adds."""
    cmd = ["git", "diff", "--unified=0", "--no-color", base, "--", "src/"]
    out = subprocess.run(cmd, cwd=ROOT, capture_output=True, text=True, check=True).stdout
    lines = {}
    path = None
    for row in out.splitlines():
        if row.startswith("+++ "):
            name = row[4:]
            path = name[2:] if name.startswith("b/") else None
            if path and not path.endswith((".cpp", ".h")):
                path = None
            if path and only and not path.startswith(only):
                path = None
        elif row.startswith("@@") and path:
            m = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", row)
            start, count = int(m.group(1)), int(m.group(2) or "1")
            lines.setdefault(path, []).extend(range(start, start + count))
    return lines


def sampled_lines(only, count, seed):
    """{path: [line numbers]}: count lines that take a fault, drawn from each file under only."""
    out = subprocess.run(["git", "ls-files", "--", only or "src/"], cwd=ROOT, capture_output=True, text=True,
                         check=True).stdout
    lines = {}
    for path in out.split():
        if not path.startswith("src/") or not path.endswith((".cpp", ".h")):
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            text = f.read().split("\n")
        candidates = [n + 1 for n, line in enumerate(text) if faults_of(line)]
        # Each file draws with its own stream, so a file's sample does not
        # change when other files are added or left out.
        chosen = random.Random(f"{seed}:{path}").sample(candidates, min(count, len(candidates)))
        if chosen:
            lines[path] = sorted(chosen)
    return lines


# One-line faults: (pattern, replacement, a comparison of < or >) applied to
# one occurrence at a time.
_SWAPS = [
    (r"(?<![<>=!])<=(?!=)", "<", True), (r"(?<![<>=!-])<(?![<=])", "<=", True),
    (r"(?<![<>=!-])>=(?!=)", ">", True), (r"(?<![<>=!-])>(?![>=])", ">=", True),
    (r"==", "!=", False), (r"!=", "==", False),
    (r"&&", "||", False), (r"\|\|", "&&", False),
    (r"(?<= )\+=(?= )", "-=", False), (r"(?<= )-=(?= )", "+=", False),
    (r"(?<=[\w)\]] )\+(?= [\w(])", "-", False), (r"(?<=[\w)\]] )-(?= [\w(])", "+", False),
    (r"(?<=[\w)\]] )\*(?= [\w(])", "/", False), (r"(?<=[\w)\]] )/(?= [\w(])", "*", False),
]
_NUMBER = re.compile(r"(?<![\w.])(\d+)(?![\w.'])")
_DECIMAL = re.compile(r"(?<![\w.])(\d+)\.(\d+)(?![\w.])")


def code_part(line):
    """The line without its comment and with string literals blanked."""
    text = re.sub(r'"(?:\\.|[^"\\])*"', lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', line)
    text = re.sub(r"'(?:\\.|[^'\\])'", lambda m: " " * len(m.group(0)), text)
    cut = text.find("//")
    return text if cut < 0 else text[:cut]


def faults_of(line):
    """Each one-line fault of the line, as the faulty line."""
    code = code_part(line)
    stripped = code.strip()
    if not stripped or stripped.startswith(("#", "*", "/*")) or "operator" in stripped:
        return []
    # Template brackets and stream operators are no comparisons.
    angle_free = not re.search(r"<\w|\w<[\w:]+>|<<|>>|->|template|#include", code)
    faults = []
    for pattern, replacement, angle in _SWAPS:
        if angle and not angle_free:
            continue
        for m in re.finditer(pattern, code):
            faults.append(line[:m.start()] + replacement + line[m.end():])
    for m in _NUMBER.finditer(code):
        value = int(m.group(1))
        faults.append(line[:m.start()] + str(value + 1) + line[m.end():])
    for m in _DECIMAL.finditer(code):
        # The decimal point moved one place right: 0.01 -> 0.1, 2.5 -> 25.0.
        whole, fraction = m.group(1), m.group(2)
        shifted = (whole + fraction[0]).lstrip("0") or "0"
        shifted += "." + (fraction[1:] or "0")
        faults.append(line[:m.start()] + shifted + line[m.end():])
    seen, unique = set(), []
    for f in faults:
        if f != line and f not in seen:
            seen.add(f)
            unique.append(f)
    return unique


def test_program(path):
    """The test program of the source's folder: src/a/b.cpp -> test_a, src/a/widgets/b.cpp -> test_a_widgets."""
    parts = path.split("/")
    if len(parts) < 3 or parts[0] != "src":
        return None
    name = "test_" + parts[1]
    if "widgets" in parts[2:-1]:
        name += "_widgets"
    return name


def default_jobs():
    """The processors this process may run on (what nproc says), at least one."""
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except (AttributeError, OSError):
        return max(1, os.cpu_count() or 1)


def build(build_dir, target, jobs, log):
    p = subprocess.Popen(["cmake", "--build", build_dir, "--parallel", str(jobs), "--target", target], cwd=ROOT,
                         stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    _running.add(p)
    code = p.wait()
    _running.discard(p)
    return code == 0


def positive(text):
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError("must be 1 or more")
    return value


def passes(build_dir, target, timeout, memory_mb, log, shards=1):
    """Runs the program whole, split into SHARDS runs at once (GoogleTest's own
    sharding). Each run stops at its first failing test and the first failing
    run ends the others, so a caught fault costs only the time to its first
    failure; a fault that survives still passes every test."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    def limit():
        # A fault that loops allocating ends at the limit, not with the machine's memory.
        limit_bytes = memory_mb * 1024 * 1024
        resource.setrlimit(resource.RLIMIT_AS, (limit_bytes, limit_bytes))

    argv = [os.path.join(build_dir, "tests", target), "--gtest_brief=1", "--gtest_fail_fast"]
    runs = []
    for index in range(shards):
        shard_env = dict(env)
        if shards > 1:
            shard_env.update(GTEST_TOTAL_SHARDS=str(shards), GTEST_SHARD_INDEX=str(index))
        runs.append(subprocess.Popen(argv, cwd=ROOT, env=shard_env, stdout=log, stderr=subprocess.STDOUT,
                                     preexec_fn=limit, start_new_session=True))
        _running.add(runs[-1])
    deadline = time.monotonic() + timeout
    passed = True
    try:
        pending = list(runs)
        while pending and passed:
            for r in list(pending):
                code = r.poll()
                if code is None:
                    continue
                pending.remove(r)
                if code != 0:
                    passed = False
            if pending and passed:
                if time.monotonic() > deadline:
                    passed = False  # a hang is caught too: the run did not pass
                else:
                    time.sleep(0.05)
    finally:
        for r in runs:
            _end(r, signal.SIGKILL)
    return passed


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("base", nargs="?", default="HEAD~1")
    ap.add_argument("--build", default="build")
    ap.add_argument("--jobs", type=positive, default=default_jobs(),
                    help="parallel jobs of each build (default: the processors this process may use, %(default)s here)")
    ap.add_argument("--timeout", type=int, default=900, help="seconds for one run of a test program")
    ap.add_argument("--shards", type=positive, default=1,
                    help="run each test program split into this many runs at once (default: one)")
    ap.add_argument("--memory", type=int, default=4096, help="MB of address space for one run of a test program")
    ap.add_argument("--only", default="", help="plant only in files under this path")
    ap.add_argument("--list", action="store_true", help="show the faults, plant none")
    ap.add_argument("--sample", type=int, default=0,
                    help="plant in this many lines drawn from every file under --only, not in the change's lines")
    ap.add_argument("--seed", type=int, default=1, help="the seed of --sample's draw")
    args = ap.parse_args()
    build_dir = os.path.join(ROOT, args.build) if not os.path.isabs(args.build) else args.build

    if args.sample > 0:
        lines = sampled_lines(args.only, args.sample, args.seed)
        if not lines:
            print(f"No line under {args.only or 'src/'} takes a fault.")
            return 0
    else:
        lines = touched_lines(args.base, args.only)
        if not lines:
            print(f"No line of src/ changed since {args.base}.")
            return 0
    if args.list:
        # Only reads the sources: no build folder is needed, and the log of a
        # sweep that may be running in it is left alone.
        for path, numbers in sorted(lines.items()):
            if not test_program(path):
                continue
            with open(os.path.join(ROOT, path), encoding="utf-8") as f:
                text = f.read().split("\n")
            for number in numbers:
                line = text[number - 1]
                for faulty in faults_of(line):
                    print(f"{path}:{number}\n    - {line.strip()}\n    + {faulty.strip()}")
        return 0

    if not os.path.isfile(os.path.join(build_dir, "CMakeCache.txt")):
        print(f"{build_dir} is no configured build folder: configure it first "
              f"(cmake -S . -B {args.build} ...), then plant.", file=sys.stderr)
        return 2
    log_path = os.path.join(build_dir, "plant-faults.log")
    print(f"A copy of each file is kept in {_keep} while its fault is planted.", flush=True)
    uncaught = []
    targets = set()
    with open(log_path, "w") as log:
        for path, numbers in sorted(lines.items()):
            target = test_program(path)
            if not target:
                continue
            full = os.path.join(ROOT, path)
            with open(full, "rb") as f:
                original = f.read()
            text = original.decode("utf-8").split("\n")
            for number in numbers:
                line = text[number - 1]
                for faulty in faults_of(line):
                    where = f"{path}:{number}"
                    targets.add(target)
                    shutil.copy2(full, os.path.join(_keep, path.replace("/", "_")))
                    _planted[full] = original
                    planted = text[:number - 1] + [faulty] + text[number:]
                    with open(full, "wb") as f:
                        f.write("\n".join(planted).encode("utf-8"))
                    print(f"{where}: {faulty.strip()}", flush=True)
                    log.write(f"\n==== {where}: {faulty.strip()}\n")
                    log.flush()
                    try:
                        if build(build_dir, target, args.jobs, log) and passes(build_dir, target, args.timeout, args.memory, log, args.shards):
                            uncaught.append((where, target, line.strip(), faulty.strip()))
                    finally:
                        _end_running()
                        with open(full, "wb") as f:
                            f.write(original)
                        _planted.pop(full, None)
        restore_all()
        for target in sorted(targets):
            build(build_dir, target, args.jobs, log)

    print()
    if uncaught:
        print("Faults that no test of their folder's program caught:")
        for where, target, before, after in uncaught:
            print(f"{where} ({target})\n    - {before}\n    + {after}")
    else:
        print("Every fault planted failed a test of its folder's program.")
    print(f"(builds and runs: {log_path})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
