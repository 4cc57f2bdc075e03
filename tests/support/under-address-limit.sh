#!/usr/bin/env bash
# Runs a test program with its address space bounded, as on a machine short
# of memory, and passes when it ends by itself: with its tests passed (the
# figures of an unlimited run) or with words (a failure told, a refusal, the
# program's own words on what it lacks). A program killed by a signal (a
# crash, an abort) or by the time given (a hang) fails.
#   bash tests/support/under-address-limit.sh MEGABYTES SECONDS PROGRAM [ARGS...]
set -u
megabytes=$1 seconds=$2
shift 2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
timeout -s KILL "$seconds" bash -c 'ulimit -v "$0" && exec "$@"' "$((megabytes * 1024))" "$@" >"$out" 2>&1
result=$?
tail -n 15 "$out"
if [ "$result" -ge 124 ]; then
    echo "under ${megabytes} MB: ended by a signal or the time (result ${result})"
    exit 1
fi
if [ "$result" -ne 0 ] && ! grep -q '[[:alpha:]]' "$out"; then
    echo "under ${megabytes} MB: failed without a word (result ${result})"
    exit 1
fi
echo "under ${megabytes} MB: ended with result ${result}"
exit 0
