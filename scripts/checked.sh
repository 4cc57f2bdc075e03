#!/usr/bin/env bash
# Builds every test with the standard library's and Qt's own checks on
# (an index past a container's end, an empty optional read) into
# build-checked/ and runs them all: a read or write one past an array, which
# the program's own build lets pass unseen, ends its test program there.
#   bash scripts/checked.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${CHECKED_JOBS:-$(nproc)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f build-checked/build.ninja ] || cmake -S . -B build-checked -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${launcher[@]}" -DCMAKE_CXX_FLAGS="-D_GLIBCXX_ASSERTIONS -DQT_FORCE_ASSERTS"
cmake --build build-checked --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-checked --output-on-failure --parallel "$jobs"
