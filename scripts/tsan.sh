#!/usr/bin/env bash
# Builds the computation's tests with ThreadSanitizer into build-tsan/ and
# runs those of the judgement of an edit and of the station pool with the
# pool at four threads, so that every pass over the stations is spread.
# With test name patterns (ctest -R), runs those instead.
#   bash scripts/tsan.sh [PATTERN]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${TSAN_JOBS:-4}
[ -f build-tsan/build.ninja ] || cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread"
cmake --build build-tsan --parallel "$jobs" --target test_core test_geometry test_design test_analysis test_output
pattern=${1:-"StationPool|TwoDesignsAtOnce|DesignEditJudge|DesignDoor|DesignGate|RecordedHullFigures|PolyKayak|StationPolygonCache|SectionSolveMemo|HeelSweep|StabilityFigures"}
export QT_QPA_PLATFORM=offscreen
export HALVOREN_STATION_THREADS=4
# Qt's own locks are not seen by the sanitizer: the pool hands its work over
# through atomics and standard locks, which it sees.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp ${TSAN_OPTIONS:-}"
ctest --test-dir build-tsan --output-on-failure --parallel "$jobs" -R "$pattern"
