#!/usr/bin/env bash
# Installs what is missing, builds the program alone and starts it. Without a
# display it stops at once, before installing or building anything.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start it from a desktop session, or set QT_QPA_PLATFORM to choose a Qt platform." >&2
  echo "Nothing was built. To build and run the tests without a display: bash scripts/test.sh" >&2
  exit 1
fi
scripts/install-deps.sh
scripts/build.sh HalvorenLT
exec build/src/HalvorenLT
