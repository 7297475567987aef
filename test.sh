#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs every test headless; ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
cmake --preset release
cmake --build --preset release
ctest --preset release
