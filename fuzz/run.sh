#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz, clang) and runs each for SECONDS seconds (default 60),
# one after the other; prints each target's executions and ends with ctest's summary.
#   fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
VASTREL_FUZZ_SECONDS=$seconds ctest --preset fuzz --timeout $((seconds + 600))
