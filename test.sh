#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs every test headless; then runs each fuzz
# target for a short while (when clang is there) and the whole suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer; then cross-builds for Windows and runs that build's tests under
# Wine. Ends with ctest's summary; any failure ends it with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
export QT_QPA_PLATFORM=offscreen
cmake --preset release
cmake --build --preset release
ctest --preset release
if command -v clang++ >/dev/null; then
  fuzz/run.sh 20
fi
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
cmake --preset windows
cmake --build --preset windows
ctest --preset windows
