#!/usr/bin/env python3
"""Checks of scripts/plant-faults.py that need no build: its list of faults
runs in a fresh checkout and beside a running sweep, a real run refuses a
folder that was never configured, and its builds take the jobs asked for."""

import os
import runpy
import subprocess
import sys
import tempfile
import time
import types
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "plant-faults.py")
SAMPLE = ["--sample", "1", "--seed", "17", "--only", ":(glob)src/core/*"]


def run(*args):
    return subprocess.run([sys.executable, SCRIPT, *args], cwd=ROOT, capture_output=True, text=True, timeout=300)


def load():
    # The script's own names, as a module would hold them; its main part
    # does not run.
    return types.SimpleNamespace(**runpy.run_path(SCRIPT, run_name="plant_faults"))


class PlantFaults(unittest.TestCase):
    def test_the_list_needs_no_build_folder_and_leaves_a_sweeps_log_alone(self):
        with tempfile.TemporaryDirectory() as scratch:
            cases = [("a fresh checkout", os.path.join(scratch, "never-built"), None),
                     ("beside a sweep", scratch, "==== src/core/A.cpp:1: a fault being run\n")]
            for label, build, log in cases:
                with self.subTest(label):
                    log_path = os.path.join(build, "plant-faults.log")
                    if log is not None:
                        with open(log_path, "w") as f:
                            f.write(log)
                    r = run(*SAMPLE, "--list", "--build", build)
                    self.assertEqual(r.returncode, 0, r.stderr)
                    self.assertIn("\n    + ", r.stdout)
                    if log is None:
                        self.assertFalse(os.path.exists(build))
                    else:
                        with open(log_path) as f:
                            self.assertEqual(f.read(), log)

    def test_a_sweep_into_an_unconfigured_folder_is_refused_before_any_fault_is_planted(self):
        # The one file the sample draws from first, compared byte for byte.
        first = run(*SAMPLE, "--list").stdout.split(":", 1)[0]
        with open(os.path.join(ROOT, first), "rb") as f:
            before = f.read()
        with tempfile.TemporaryDirectory() as scratch:
            r = run(*SAMPLE, "--build", scratch)
            self.assertEqual(r.returncode, 2)
            self.assertIn("configure it first", r.stderr)
            self.assertFalse(os.path.exists(os.path.join(scratch, "plant-faults.log")))
        with open(os.path.join(ROOT, first), "rb") as f:
            self.assertEqual(f.read(), before)

    def test_builds_run_with_the_jobs_asked_for_and_by_default_with_the_processors_given(self):
        module = load()
        self.assertEqual(module.default_jobs(), len(os.sched_getaffinity(0)))
        asked = []

        class Done:
            pid = 0

            def wait(self):
                return 0

        real = module.subprocess.Popen
        module.subprocess.Popen = lambda argv, **kw: asked.append(argv) or Done()
        try:
            self.assertTrue(module.build("b", "test_core", 3, None))
        finally:
            module.subprocess.Popen = real
        self.assertEqual(asked, [["cmake", "--build", "b", "--parallel", "3", "--target", "test_core"]])
        for refused in ("0", "-2", "many"):
            with self.subTest(jobs=refused):
                r = run(*SAMPLE, "--list", "--jobs", refused)
                self.assertEqual(r.returncode, 2)
                self.assertIn("--jobs", r.stderr)

    def test_a_stop_puts_the_planted_file_back_only_once_the_builds_compiles_have_ended(self):
        # A stand-in build whose compile, in a session of its own as the
        # build tool runs it, writes its object a while after it began and
        # outlives the build: were the file put back before it, the object
        # would be newer than the source and taken as up to date.
        module = load()
        with tempfile.TemporaryDirectory() as scratch:
            fake = os.path.join(scratch, "cmake")
            with open(fake, "w") as f:
                f.write('#!/bin/sh\nsetsid sh -c \'sleep 2; echo built > "$BUILD_MARKS/built"\' &\n'
                        'echo begun > "$BUILD_MARKS/begun"\nsleep 60\n')
            os.chmod(fake, 0o755)
            source = os.path.join(scratch, "planted.h")
            with open(source, "w") as f:
                f.write("the fault\n")
            module._planted[source] = b"as it was\n"
            path = os.environ["PATH"]
            os.environ.update(PATH=scratch + os.pathsep + path, BUILD_MARKS=scratch)
            try:
                import threading
                building = threading.Thread(target=module.build, args=(scratch, "test_core", 1, None))
                building.start()
                deadline = time.monotonic() + 30
                while not os.path.exists(os.path.join(scratch, "begun")) and time.monotonic() < deadline:
                    time.sleep(0.01)
                self.assertTrue(os.path.exists(os.path.join(scratch, "begun")), "the build never began")
                started = time.monotonic()
                module.restore_all()
                self.assertLess(time.monotonic() - started, 30, "the build was not ended")
                building.join(30)
                self.assertFalse(building.is_alive())
            finally:
                os.environ["PATH"] = path
                del os.environ["BUILD_MARKS"]
            with open(source) as f:
                self.assertEqual(f.read(), "as it was\n")
            built = os.path.join(scratch, "built")
            self.assertTrue(os.path.exists(built), "the file was put back while a compile still ran")
            self.assertGreaterEqual(os.stat(source).st_mtime_ns, os.stat(built).st_mtime_ns)

    def test_a_sharded_run_passes_only_when_every_shard_passes_and_a_failing_shard_ends_the_rest(self):
        module = load()
        # A stand-in test program: each shard writes down its index, then
        # passes, fails at once, or would hang for a minute.
        program = """#!/bin/sh
echo "$GTEST_TOTAL_SHARDS:$GTEST_SHARD_INDEX" >> "$SHARDS_SEEN"
case "$(echo "$SHARD_OUTCOMES" | cut -d, -f$((GTEST_SHARD_INDEX + 1)))" in
  fail) exit 1 ;;
  hang) sleep 60 ;;
esac
exit 0
"""
        cases = [("every shard passes", "pass,pass,pass", True),
                 ("one shard fails while another hangs", "hang,fail,pass", False),
                 ("a shard hangs past the time allowed", "pass,hang,pass", False)]
        for label, outcomes, expected in cases:
            with self.subTest(label), tempfile.TemporaryDirectory() as scratch:
                os.makedirs(os.path.join(scratch, "tests"))
                path = os.path.join(scratch, "tests", "test_fake")
                with open(path, "w") as f:
                    f.write(program)
                os.chmod(path, 0o755)
                seen = os.path.join(scratch, "seen")
                os.environ.update(SHARDS_SEEN=seen, SHARD_OUTCOMES=outcomes)
                try:
                    started = time.monotonic()
                    with open(os.path.join(scratch, "log"), "w") as log:
                        timeout = 5 if "past" in label else 120
                        self.assertEqual(module.passes(scratch, "test_fake", timeout, 4096, log, 3), expected)
                    self.assertLess(time.monotonic() - started, 30)
                finally:
                    del os.environ["SHARDS_SEEN"], os.environ["SHARD_OUTCOMES"]
                with open(seen) as f:
                    ran = sorted(f.read().split())
                # A run the first failure ends may be ended before it starts.
                if expected:
                    self.assertEqual(ran, ["3:0", "3:1", "3:2"])
                else:
                    self.assertTrue(set(ran) <= {"3:0", "3:1", "3:2"} and len(set(ran)) == len(ran), ran)
                    self.assertTrue(ran, "no run started")


if __name__ == "__main__":
    unittest.main()
