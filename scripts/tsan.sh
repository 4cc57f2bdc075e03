#!/usr/bin/env bash
# Builds the computation's tests with ThreadSanitizer into build-tsan/ and
# runs those of the station pool, of the judgement of an edit and of the
# stability worker and its sweep, with the pool at four threads so that every pass over
# the stations is spread. Stops at the first report.
#   bash scripts/tsan.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${TSAN_JOBS:-4}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f build-tsan/build.ninja ] || cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread"
cmake --build build-tsan --parallel "$jobs" --target test_core test_geometry test_design test_analysis
export QT_QPA_PLATFORM=offscreen
export HALVOREN_STATION_THREADS=4
# The longest history, so that a report keeps the stacks of both accesses
# and a suppression of Qt's frames finds them.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 history_size=7 suppressions=$PWD/scripts/tsan.supp ${TSAN_OPTIONS:-}"
run() {
    echo "== $1 $2"
    "build-tsan/tests/$1" --gtest_filter="$2" --gtest_brief=1
}
run test_core '*StationPool*:DesignWrite*'
run test_geometry 'XsecGroup.*:QuarterArcReadings*:PolyKayak*:TutorPolygons.*:PolyXS*:StationPolygonCache*:SectionSolveMemo*'
run test_design 'DesignEditJudgeTest.*:DesignDoorTest.*:Gate.*:RecordedHullFigures.*:Designs/DesignSetRoundTrip.*'
run test_analysis 'TwoDesignsAtOnce.*:HeelSweep.*:StabilityCalc.*'
echo "ThreadSanitizer: no report"
