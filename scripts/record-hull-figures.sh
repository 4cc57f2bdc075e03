#!/usr/bin/env bash
# Records anew the digests of the hull figures tests/design/RecordedHullFiguresTest.cpp
# checks, from the program as it computes now, into tests/design/RecordedHullFigures.tsv.
# Only for a change meant to change figures or texts: the table's diff goes with it, to be
# read; a changed digest before the sectionTexts column is a changed number.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh test_design
HALVOREN_RECORD_HULL_FIGURES=1 QT_QPA_PLATFORM=offscreen \
  build/tests/test_design --gtest_filter='RecordedHullFigures.*'
git --no-pager diff --stat -- tests/design/RecordedHullFigures.tsv
