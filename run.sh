#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts LCD Vastrel.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release
cmake --build --preset release
exec build/bin/vastrel
